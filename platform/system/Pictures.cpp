#include "system/Pictures.h"

#include "automation/VbError.h"
#include "system/FileErrors.h"
#include "system/FileIo.h"

#include <QBuffer>
#include <QImageReader>

namespace qor::sys {

namespace {
// The format that the first bytes announce, so that the reader goes straight to its decoder: left
// to probe, it asks every image plug-in installed whether it can read the bytes, loading each.
// Empty for bytes of no format known here, which are then probed.
QByteArray signatureFormat(const QByteArray &bytes)
{
    struct Signature {
        QByteArray magic;
        const char *format;
    };
    static const Signature signatures[] = {
        {QByteArray("\x89PNG\r\n\x1a\n", 8), "png"}, {QByteArray("GIF87a"), "gif"}, {QByteArray("GIF89a"), "gif"},
        {QByteArray("\xff\xd8\xff", 3), "jpeg"},     {QByteArray("BM"), "bmp"},      {QByteArray("\0\0\1\0", 4), "ico"},
        {QByteArray("\0\0\2\0", 4), "cur"},
    };
    for (const Signature &s : signatures)
        if (bytes.startsWith(s.magic))
            return s.format;
    return {};
}

// A reader of bytes in memory that goes straight to the decoder their first bytes name.
class BytesReader {
public:
    explicit BytesReader(const QByteArray &bytes) : m_bytes(bytes), m_buffer(&m_bytes)
    {
        m_buffer.open(QIODevice::ReadOnly);
        m_reader.setDevice(&m_buffer);
        if (const QByteArray format = signatureFormat(bytes); !format.isEmpty()) {
            m_reader.setFormat(format);
            m_reader.setAutoDetectImageFormat(false);
        } else {
            m_reader.setDecideFormatFromContent(true);
        }
    }
    QImageReader &reader() { return m_reader; }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QImageReader m_reader;
};

// Up to `max` images from the bytes (several for an icon with several sizes).
QList<QImage> readImages(const QByteArray &bytes, int max)
{
    QList<QImage> images;
    BytesReader in(bytes);
    while (images.size() < max) {
        QImage image = in.reader().read();
        if (image.isNull())
            break;
        images << image;
        if (!in.reader().jumpToNextImage())
            break;
    }
    return images;
}
} // namespace

QList<QImage> allPicturesFromBytes(const QByteArray &bytes)
{
    return readImages(bytes, 64);
}

QSize pictureSizeFromBytes(const QByteArray &bytes)
{
    BytesReader in(bytes);
    return in.reader().size();
}

QImage pictureFromBytes(const QByteArray &bytes)
{
    const QList<QImage> images = readImages(bytes, 1);
    return images.isEmpty() ? QImage() : images.first();
}

QImage loadPicture(const QString &path)
{
    QByteArray bytes;
    if (int err = readWholeFile(path, bytes))
        raiseFileError(err, QStringLiteral("load the picture"), path);
    QImage image = pictureFromBytes(bytes);
    if (image.isNull())
        raiseError(kInvalidPicture, QStringLiteral("System"),
                   QStringLiteral("Invalid picture: '%1' holds no picture this program can read").arg(path));
    return image;
}

bool isPictureFile(const QString &path)
{
    QByteArray bytes;
    return readWholeFile(path, bytes) == 0 && !pictureFromBytes(bytes).isNull();
}

} // namespace qor::sys
