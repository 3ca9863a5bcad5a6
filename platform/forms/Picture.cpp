/*
 * Wraps pixels that may arrive late: a picture holds a finished pixmap, a function that decodes
 * one, or that function already running on another thread. pixmap() turns the last two into the
 * first, once, while size() answers from the size given beforehand as long as the decoding is
 * pending. A shared counter follows the pixels alive, raised when they arrive and lowered by the
 * destructor.
 */
#include "forms/Picture.h"

#include <QFileInfo>
#include <atomic>
#include <utility>

namespace qor::forms {

namespace {
constexpr int32_t kInvalidPicture = 481;
// 96 pixels make an inch of 2540 units, so 48 pixels give 1270.
int32_t himetric(int pixels) { return int32_t(qRound(pixels * 2540.0 / 96.0)); }
qint64 bytesOf(const QPixmap &p) { return qint64(p.width()) * p.height() * p.depth() / 8; }
} // namespace

namespace detail {
// The pixels of the picture objects alive now (PictureBox.cpp adds the drawing layers).
std::atomic<qint64> g_pictureBytes{0};
} // namespace detail

Picture::Picture(QPixmap pixmap) : m_pixmap(std::move(pixmap))
{
    detail::g_pictureBytes += bytesOf(m_pixmap);
    addMembers();
}

Picture::Picture(std::function<QImage()> decode, QSize size) : m_decode(std::move(decode)), m_size(size) { addMembers(); }

void Picture::addMembers()
{
    addProperty(-7, "Width", [this](Args &) { return Variant(himetric(size().width())); });
    addProperty(-8, "Height", [this](Args &) { return Variant(himetric(size().height())); });
    // Unlike Width and Height, this and Handle ask for the pixmap and so force a pending decoding.
    addProperty(3, "Type", [this](Args &) { return Variant(int16_t(pixmap().isNull() ? 0 : 1)); });
    addProperty(0, "Handle", [this](Args &) { return Variant(int32_t(pixmap().isNull() ? 0 : pixmap().cacheKey() & 0x7FFFFFFF)); });
}

void Picture::decodeInBackground()
{
    // Moving the function out leaves m_decode empty, so a second call starts nothing and pixmap()
    // waits for the running work.
    if (m_decode && !m_decoding)
        m_decoding = std::make_unique<rt::BackgroundWork<QImage>>(std::exchange(m_decode, nullptr));
}

const QPixmap &Picture::pixmap() const
{
    QImage image;
    if (m_decoding) {
        // Taken once, also when the decoding failed.
        const auto decoding = std::move(m_decoding);
        image = decoding->get();
    } else if (m_decode)
        image = std::exchange(m_decode, nullptr)();
    else
        return m_pixmap;
    // The work yields a QImage because a QPixmap belongs to the GUI thread. An empty result is
    // kept as a null pixmap and not tried again.
    m_pixmap = QPixmap::fromImage(image);
    detail::g_pictureBytes += bytesOf(m_pixmap);
    return m_pixmap;
}

QSize Picture::size() const
{
    if ((m_decode || m_decoding) && m_size.isValid())
        return m_size;
    return pixmap().size();
}

Picture::~Picture() { detail::g_pictureBytes -= bytesOf(m_pixmap); }

PictureRef loadPicture(const QString &path)
{
    if (path.isEmpty())
        return std::make_shared<Picture>();
    if (!QFileInfo(path).isFile())
        raiseError(ErrNo::FileNotFound);
    QPixmap pm;
    if (!pm.load(path))
        raiseError(kInvalidPicture, {}, QStringLiteral("Invalid picture"));
    return std::make_shared<Picture>(pm);
}

PictureRef pictureFromImage(const QImage &image)
{
    return std::make_shared<Picture>(QPixmap::fromImage(image));
}

PictureRef pictureOf(const Variant &v)
{
    if (!v.isObject())
        raiseError(ErrNo::TypeMismatch);
    auto o = v.toObject();
    if (!o)
        return {};
    auto p = std::dynamic_pointer_cast<Picture>(o);
    if (!p)
        raiseError(ErrNo::TypeMismatch);
    return p;
}

} // namespace qor::forms
