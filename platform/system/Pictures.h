#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <cstdint>

// Pictures (GIF, JPEG, icons, and whatever else Qt's image readers know), the format always
// decided from the content, never from the file name: the first bytes name the decoder, and only
// bytes of an unknown kind are offered to every reader.
namespace qor::sys {

inline constexpr int32_t kInvalidPicture = 481;

// The picture in a file; raises 53 when the file is missing and 481 when it holds no picture.
QImage loadPicture(const QString &path);
// True when the file exists and holds a picture (it is loaded and dropped at once).
bool isPictureFile(const QString &path);
// The picture in the bytes; a null image when they hold none.
QImage pictureFromBytes(const QByteArray &bytes);
// The size of the picture in the bytes as their header gives it, without decoding them; an invalid
// size when they hold no picture of a known kind.
QSize pictureSizeFromBytes(const QByteArray &bytes);
// Every image in the bytes (the sizes of an icon); empty when they hold none.
QList<QImage> allPicturesFromBytes(const QByteArray &bytes);

} // namespace qor::sys
