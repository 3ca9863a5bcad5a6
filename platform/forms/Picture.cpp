#include "forms/Picture.h"

#include <QFileInfo>

namespace qor::forms {

namespace {
constexpr int32_t kInvalidPicture = 481;
int32_t himetric(int pixels) { return int32_t(qRound(pixels * 2540.0 / 96.0)); }
} // namespace

Picture::Picture(QPixmap pixmap) : m_pixmap(std::move(pixmap))
{
    addProperty(-7, "Width", [this](Args &) { return Variant(himetric(m_pixmap.width())); });
    addProperty(-8, "Height", [this](Args &) { return Variant(himetric(m_pixmap.height())); });
    addProperty(3, "Type", [this](Args &) { return Variant(int16_t(m_pixmap.isNull() ? 0 : 1)); });
    addProperty(0, "Handle", [this](Args &) { return Variant(int32_t(m_pixmap.isNull() ? 0 : m_pixmap.cacheKey() & 0x7FFFFFFF)); });
}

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
