#include "forms/PictureBox.h"

#include "forms/Colors.h"
#include "forms/Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <map>

namespace qor::forms {

namespace {
std::map<int32_t, PictureBox *> &surfaces()
{
    static std::map<int32_t, PictureBox *> s;
    return s;
}
int32_t g_nextHdc = 0x1000;
} // namespace

class PictureSurface : public QWidget {
public:
    explicit PictureSurface(PictureBox &p) : m_box(p) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        const int b = m_box.m_borderStyle ? 2 : 0;
        // Only what was exposed is composed: a progress write repaints the bar, not the picture.
        const QRect exposed = event->rect().translated(-b, -b).intersected(QRect(QPoint(0, 0), m_box.m_surface));
        if (!exposed.isEmpty())
            p.drawImage(exposed.topLeft() + QPoint(b, b), m_box.image(exposed));
        if (b) {
            p.setPen(palette().color(QPalette::Dark));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
            p.setPen(palette().color(QPalette::Shadow));
            p.drawRect(rect().adjusted(1, 1, -2, -2));
        }
    }

private:
    PictureBox &m_box;
};

PictureBox::PictureBox(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("PictureBox")), m_hdc(g_nextHdc++)
{
    surfaces()[m_hdc] = this;
    setWidget(new PictureSurface(*this));
    setClickOnRelease(true);
    resizeDrawing();
    addWindowMembers();
    addColorMembers(true, true);
    addFontMember();
    auto setPic = [this](Args &, const Variant &v) { setPicture(pictureOf(v)); };
    addProperty(Mid::Picture, "Picture", [this](Args &) { return Variant(ObjectRef(m_picture)); }, setPic, setPic);
    addProp(Mid::AutoSize, "AutoSize", [this] { return Variant(m_autoSize); }, [this](const Variant &v) { setAutoSize(bool(v.toBool())); });
    addProp(Mid::BorderStyle, "BorderStyle", [this] { return Variant(m_borderStyle); }, [this](const Variant &v) { setBorderStyle(v.toInt16()); });
    addProp(Mid::Align, "Align", [this] { return Variant(align()); }, [this](const Variant &v) { setAlign(v.toInt16()); });
    addProp(Mid::ScaleMode, "ScaleMode", [this] { return Variant(m_scaleMode); }, [this](const Variant &v) { setScaleMode(v.toInt16()); });
    addProp(Mid::ScaleWidth, "ScaleWidth", [this] { return Variant(scaleWidth()); });
    addProp(Mid::ScaleHeight, "ScaleHeight", [this] { return Variant(scaleHeight()); });
    addProp(Mid::AutoRedraw, "AutoRedraw", [] { return Variant(true); }, [](const Variant &) {});
    addProp(Mid::CurrentX, "CurrentX", [this] { return Variant(m_currentX); }, [this](const Variant &v) { m_currentX = v.toSingle(); });
    addProp(Mid::CurrentY, "CurrentY", [this] { return Variant(m_currentY); }, [this](const Variant &v) { m_currentY = v.toSingle(); });
    addProp(Mid::HDC, "hDC", [this] { return Variant(m_hdc); });
    auto text = [](Args &a) {
        if (a.empty())
            raiseError(ErrNo::InvalidCall);
        return a[0].toString();
    };
    addCall(Mid::TextWidth, "TextWidth", [this, text](Args &a) { return Variant(textWidth(text(a))); });
    addCall(Mid::TextHeight, "TextHeight", [this, text](Args &a) { return Variant(textHeight(text(a))); });
    addCall(Mid::Print, "Print", [this](Args &a) {
        QString s;
        for (const auto &v : a)
            s += v.toString();
        print(s);
        return Variant();
    });
    addCall(Mid::Cls, "Cls", [this](Args &) { cls(); return Variant(); });
}

PictureBox::~PictureBox() { surfaces().erase(m_hdc); }

void PictureBox::setPicture(PictureRef p)
{
    m_picture = std::move(p);
    if (m_autoSize && m_picture && !m_picture->isEmpty()) {
        const int b = m_borderStyle ? 4 : 0;
        move(m_left, m_top, pixelsToTwips(m_picture->pixmap().width() + b), pixelsToTwips(m_picture->pixmap().height() + b));
    }
    if (widget())
        widget()->update();
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        setPicture(m_picture);
}

void PictureBox::setBorderStyle(int16_t s)
{
    if (s < 0 || s > 1)
        raiseError(ErrNo::InvalidPropertyValue);
    m_borderStyle = s;
    resizeDrawing();
    if (widget())
        widget()->update();
}

void PictureBox::setScaleMode(int16_t m)
{
    if (m != 1 && m != 3)
        raiseError(ErrNo::InvalidPropertyValue);
    m_scaleMode = m;
}

QSize PictureBox::innerPixels() const
{
    const int b = m_borderStyle ? 4 : 0;
    return QSize(std::max(0, twipsToPixels(m_width) - b), std::max(0, twipsToPixels(m_height) - b));
}

float PictureBox::toScale(int pixels) const { return m_scaleMode == 3 ? float(pixels) : pixelsToTwips(pixels); }
int PictureBox::toPixels(float units) const { return m_scaleMode == 3 ? qRound(units) : twipsToPixels(units); }
float PictureBox::scaleWidth() const { return toScale(innerPixels().width()); }
float PictureBox::scaleHeight() const { return toScale(innerPixels().height()); }

float PictureBox::textWidth(const QString &s) const
{
    return toScale(QFontMetrics(font()->qfont()).horizontalAdvance(s));
}

float PictureBox::textHeight(const QString &s) const
{
    const int lines = std::max<qsizetype>(1, s.count('\n') + 1);
    return toScale(QFontMetrics(font()->qfont()).height() * lines);
}

void PictureBox::print(const QString &s)
{
    QPainter p(&drawing());
    p.setFont(font()->qfont());
    p.setPen(oleToColor(foreColor()));
    const QFontMetrics fm(p.font());
    p.drawText(QPoint(toPixels(m_currentX), toPixels(m_currentY) + fm.ascent()), s);
    m_currentX = 0;
    m_currentY += toScale(fm.height());
    if (widget())
        widget()->update();
}

void PictureBox::cls()
{
    if (!m_drawing.isNull())
        m_drawing.fill(Qt::transparent);
    m_currentX = m_currentY = 0;
    if (widget())
        widget()->update();
}

QImage PictureBox::image(const QRect &part) const
{
    const QRect area = part.isNull() ? QRect(QPoint(0, 0), m_surface) : part;
    QImage out(area.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(oleToColor(backColor()));
    QPainter p(&out);
    p.translate(-area.topLeft());
    if (m_picture && !m_picture->isEmpty())
        p.drawPixmap(0, 0, m_picture->pixmap());
    if (!m_drawing.isNull())
        p.drawImage(0, 0, m_drawing);
    return out;
}

void PictureBox::move(float left, float top, float width, float height)
{
    Control::move(left, top, width, height);
    resizeDrawing();
}

void PictureBox::resizeDrawing()
{
    const QSize size = innerPixels().expandedTo(QSize(1, 1));
    m_surface = size;
    if (m_drawing.isNull() || m_drawing.size() == size)
        return;
    QImage next(size, QImage::Format_ARGB32_Premultiplied);
    next.fill(Qt::transparent);
    if (!m_drawing.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, m_drawing);
    }
    m_drawing = next;
}

void PictureBox::applyColors()
{
    Control::applyColors();
    if (widget())
        widget()->update();
}

QImage &PictureBox::drawing()
{
    if (m_drawing.isNull()) {
        m_drawing = QImage(m_surface, QImage::Format_ARGB32_Premultiplied);
        m_drawing.fill(Qt::transparent);
    }
    return m_drawing;
}

PictureBox *PictureBox::fromHdc(int32_t hdc)
{
    auto it = surfaces().find(hdc);
    return it == surfaces().end() ? nullptr : it->second;
}

bool PictureBox::copyRect(int32_t destHdc, int x, int y, int w, int h, int32_t srcHdc, int sx, int sy, int sw, int sh)
{
    PictureBox *dest = fromHdc(destHdc), *src = fromHdc(srcHdc);
    if (!dest || !src || w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return false;
    const QImage from = src->image().copy(sx, sy, sw, sh);
    QPainter p(&dest->drawing());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (w == sw && h == sh)
        p.drawImage(x, y, from);
    else
        p.drawImage(QRect(x, y, w, h), from);
    p.end();
    if (dest->widget())
        dest->widget()->update();
    return true;
}

} // namespace qor::forms
