#pragma once
#include "forms/Collections.h"

namespace qor::forms {

class ListImage : public CollectionItem {
public:
    ListImage();
    PictureRef picture;
};

// An image list: pictures by index (1-based) or key, for toolbars and form icons.
class ImageList : public Control {
public:
    ImageList(Form &form, const QString &name, int16_t index, Control *container);
    ItemCollection<ListImage> &listImages() { return *m_images; }
    // The picture of an image given by index or key; nullptr for 0 or an empty Variant.
    PictureRef pictureOf(const Variant &indexOrKey) const;
    // The image list a Variant refers to (an ImageList control), or nullptr for Nothing.
    static std::shared_ptr<ImageList> of(const Variant &v);

protected:
    bool takesFocus() const override { return false; }

private:
    std::shared_ptr<ItemCollection<ListImage>> m_images;
    int16_t m_imageWidth = 16, m_imageHeight = 16;
};

} // namespace qor::forms
