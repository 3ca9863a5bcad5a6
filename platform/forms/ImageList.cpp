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
    addPositionMembers();
    addProp(Mid::ListImages, "ListImages", [this] { return Variant(ObjectRef(m_images)); });
    addProp(Mid::ImageWidth, "ImageWidth", [this] { return Variant(m_imageWidth); }, [this](const Variant &v) { m_imageWidth = v.toInt16(); });
    addProp(Mid::ImageHeight, "ImageHeight", [this] { return Variant(m_imageHeight); }, [this](const Variant &v) { m_imageHeight = v.toInt16(); });
}

PictureRef ImageList::pictureOf(const Variant &indexOrKey) const
{
    if (indexOrKey.isEmpty() || indexOrKey.isMissing() || (!indexOrKey.isString() && indexOrKey.toInt32() == 0))
        return nullptr;
    return m_images->itemRef(indexOrKey)->picture;
}

std::shared_ptr<ImageList> ImageList::of(const Variant &v)
{
    auto o = v.toObject();
    if (!o)
        return nullptr;
    auto list = std::dynamic_pointer_cast<ImageList>(o);
    if (!list)
        raiseError(ErrNo::InvalidPropertyValue);
    return list;
}

} // namespace qor::forms
