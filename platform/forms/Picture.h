#pragma once
#include "automation/Dispatch.h"

#include <QImage>
#include <QPixmap>
#include <memory>

namespace qor::forms {

// A picture object (the value of Picture, Icon and ListImages(n).Picture). Width and Height
// answer in HIMETRIC, as the platform's pictures do.
class Picture : public DispatchObject {
public:
    explicit Picture(QPixmap pixmap = {});
    ~Picture() override;
    QString typeName() const override { return QStringLiteral("Picture"); }
    const QPixmap &pixmap() const { return m_pixmap; }
    bool isEmpty() const { return m_pixmap.isNull(); }

private:
    QPixmap m_pixmap;
};

using PictureRef = std::shared_ptr<Picture>;

// The bytes of the images the forms hold now: the pixels of every picture object and the drawing
// layers of the picture boxes. What a window shows and what it keeps can be told apart by it.
qint64 heldImageBytes();

// LoadPicture: an empty path gives an empty picture; a missing file raises 53, a file that is no
// picture 481.
PictureRef loadPicture(const QString &path);
PictureRef pictureFromImage(const QImage &image);
// The picture held by a Variant (an object reference to a Picture, or Nothing); 13 otherwise.
PictureRef pictureOf(const Variant &v);

} // namespace qor::forms
