#pragma once
#include "automation/Dispatch.h"
#include "runtime/BackgroundWork.h"

#include <QImage>
#include <QPixmap>
#include <functional>
#include <memory>

namespace qor::forms {

// A picture object (the value of Picture, Icon and ListImages(n).Picture). Width and Height
// answer in HIMETRIC, as the platform's pictures do.
class Picture : public DispatchObject {
public:
    explicit Picture(QPixmap pixmap = {});
    // A picture decoded when it is first drawn or read: a program may set pictures it never shows
    // (the about window's, at every start) without paying for their decoding. With its size known
    // beforehand (from the picture's header), placing and measuring it decode nothing either.
    explicit Picture(std::function<QImage()> decode, QSize size = {});
    ~Picture() override;
    QString typeName() const override { return QStringLiteral("Picture"); }
    const QPixmap &pixmap() const;
    QSize size() const;
    bool isEmpty() const { return size().isEmpty(); }
    // Starts the decoding on another thread now, for a picture that will be drawn soon: the first
    // drawing then waits only for what is left of it. The decoding must not touch the forms.
    void decodeInBackground();

private:
    void addMembers();
    mutable QPixmap m_pixmap;
    mutable std::function<QImage()> m_decode;
    mutable std::unique_ptr<rt::BackgroundWork<QImage>> m_decoding;
    QSize m_size;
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
