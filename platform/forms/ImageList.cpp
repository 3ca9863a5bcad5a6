/*
 * Builds an image collection whose factory turns the first argument of a new entry into a picture,
 * and lets C++ code reach those pictures from Variants. A control that is handed an image list
 * resolves it with of, then asks pictureOf for an entry. Both treat "nothing given" as nullptr and
 * leave wrong input to raise an error.
 */
#include "forms/ImageList.h"

namespace qor::forms {

ListImage::ListImage() : CollectionItem(QStringLiteral("IListImage"))
{
    addProperty(Mid::Picture, "Picture", [this](Args &) { return Variant(ObjectRef(picture)); });
}

ImageList::ImageList(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("ImageList"))
{
    m_images = std::make_shared<ItemCollection<ListImage>>(
        QStringLiteral("IImages"),
        [](Args &rest) {
            auto i = std::make_shared<ListImage>();
            i->picture = qor::forms::pictureOf(argOr(rest, 0, Variant(nullptr)));
            return i;
        },
        nullptr);
    useMembers<ImageList>([](auto &m) {
        m.positionMembers();
        m.prop(Mid::ListImages, "ListImages", [](ImageList &c) { return Variant(ObjectRef(c.m_images)); });
        m.prop(Mid::ImageWidth, "ImageWidth", [](ImageList &c) { return Variant(c.m_imageWidth); },
               [](ImageList &c, const Variant &v) { c.m_imageWidth = v.toInt16(); });
        m.prop(Mid::ImageHeight, "ImageHeight", [](ImageList &c) { return Variant(c.m_imageHeight); },
               [](ImageList &c, const Variant &v) { c.m_imageHeight = v.toInt16(); });
    });
}

PictureRef ImageList::pictureOf(const Variant &indexOrKey) const
{
    // A string goes on to the lookup as a key, even "0": toInt32 is tried only when the Variant is
    // neither empty, missing nor a string. The number 0 means no picture.
    if (indexOrKey.isEmpty() || indexOrKey.isMissing() || (!indexOrKey.isString() && indexOrKey.toInt32() == 0))
        return nullptr;
    return m_images->itemRef(indexOrKey)->picture;
}

std::shared_ptr<ImageList> ImageList::of(const Variant &v)
{
    auto o = v.toObject();
    if (!o)
        return nullptr;
    // Nothing has already returned nullptr, so a failed cast means an object of another class.
    auto list = std::dynamic_pointer_cast<ImageList>(o);
    if (!list)
        raiseError(ErrNo::InvalidPropertyValue);
    return list;
}

} // namespace qor::forms
