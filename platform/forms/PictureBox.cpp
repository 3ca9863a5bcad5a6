/*
 * Shows a box as three layers: the back colour, the picture, and an image holding what was drawn.
 * Print and copyRect() write into the drawing layer and then ask for a repaint; the paint event
 * composes the layers for the exposed part only. Moving the box or changing its border refits the
 * surface size, to which the layer is cut or grown. A map from handle to box, filled by the
 * constructor and emptied by the destructor, lets copyRect() find its two ends and
 * heldImageBytes() add up the layers.
 */
#include "forms/PictureBox.h"

#include "forms/Colors.h"
#include "forms/Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <atomic>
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

namespace detail {
extern std::atomic<qint64> g_pictureBytes;
} // namespace detail

qint64 heldImageBytes()
{
    qint64 bytes = detail::g_pictureBytes;
    for (const auto &[hdc, box] : surfaces())
        bytes += box->m_drawing.sizeInBytes();
    return bytes;
}

class PictureSurface : public QWidget {
public:
    explicit PictureSurface(PictureBox &p) : m_box(p) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        // The frame takes two pixels on each side, so surface pixel (0, 0) lies at widget pixel
        // (2, 2); the exposed rectangle is moved back by that before it is cut to the surface.
        const int b = m_box.m_borderStyle ? 2 : 0;
        // Only what was exposed is composed: a progress write repaints the bar, not the picture.
        const QRect exposed = event->rect().translated(-b, -b).intersected(QRect(QPoint(0, 0), m_box.m_surface));
        if (!exposed.isEmpty())
            paintPart(p, exposed, QPoint(b, b));
        if (b) {
            p.setPen(palette().color(QPalette::Dark));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
            p.setPen(palette().color(QPalette::Shadow));
            p.drawRect(rect().adjusted(1, 1, -2, -2));
        }
    }

private:
    // With nothing to blend (no drawing layer, a picture without transparency) the back colour and
    // the picture go straight onto the window: the pixels image() composes, without an image of the
    // part's size made, filled and copied at every paint.
    void paintPart(QPainter &p, const QRect &part, const QPoint &at) const
    {
        const PictureRef &picture = m_box.m_picture;
        const bool shown = picture && !picture->isEmpty();
        // hasAlphaChannel() needs the pixels, so the first paint without a drawing layer finishes
        // a pending decoding here.
        if (!m_box.m_drawing.isNull() || (shown && picture->pixmap().hasAlphaChannel())) {
            p.drawImage(part.topLeft() + at, m_box.image(part));
            return;
        }
        const QRect target = part.translated(at);
        p.save();
        // The pixmap is drawn whole from the surface's origin; the clip keeps it inside the
        // exposed part and off the frame, and restore() lifts it before the frame is drawn.
        p.setClipRect(target);
        p.fillRect(target, oleToColor(m_box.backColor()));
        if (shown)
            p.drawPixmap(at, picture->pixmap());
        p.restore();
    }

    PictureBox &m_box;
};

PictureBox::PictureBox(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("PictureBox")), m_hdc(g_nextHdc++)
{
    surfaces()[m_hdc] = this;
    setWidget(new PictureSurface(*this));
    setClickOnRelease(true);
    resizeDrawing();
    useMembers<PictureBox>([](auto &m) {
        m.windowMembers();
        m.colorMembers(true, true);
        m.fontMember();
        m.alignMember();
        auto setPic = [](PictureBox &c, Args &, const Variant &v) { c.setPicture(pictureOf(v)); };
        m.property(Mid::Picture, "Picture", [](PictureBox &c, Args &) { return Variant(ObjectRef(c.m_picture)); }, setPic, setPic);
        m.prop(Mid::AutoSize, "AutoSize", [](PictureBox &c) { return Variant(c.m_autoSize); },
               [](PictureBox &c, const Variant &v) { c.setAutoSize(bool(v.toBool())); });
        m.prop(Mid::BorderStyle, "BorderStyle", [](PictureBox &c) { return Variant(c.m_borderStyle); },
               [](PictureBox &c, const Variant &v) { c.setBorderStyle(v.toInt16()); });
        m.prop(Mid::ScaleMode, "ScaleMode", [](PictureBox &c) { return Variant(c.m_scaleMode); },
               [](PictureBox &c, const Variant &v) { c.setScaleMode(v.toInt16()); });
        m.prop(Mid::ScaleWidth, "ScaleWidth", [](PictureBox &c) { return Variant(c.scaleWidth()); });
        m.prop(Mid::ScaleHeight, "ScaleHeight", [](PictureBox &c) { return Variant(c.scaleHeight()); });
        // Drawings are kept whatever the program asks, so this reads True and ignores writes.
        m.prop(Mid::AutoRedraw, "AutoRedraw", [](PictureBox &) { return Variant(true); }, [](PictureBox &, const Variant &) {});
        m.prop(Mid::CurrentX, "CurrentX", [](PictureBox &c) { return Variant(c.m_currentX); },
               [](PictureBox &c, const Variant &v) { c.m_currentX = v.toSingle(); });
        m.prop(Mid::CurrentY, "CurrentY", [](PictureBox &c) { return Variant(c.m_currentY); },
               [](PictureBox &c, const Variant &v) { c.m_currentY = v.toSingle(); });
        m.prop(Mid::HDC, "hDC", [](PictureBox &c) { return Variant(c.m_hdc); });
        auto text = [](Args &a) {
            if (a.empty())
                raiseError(ErrNo::InvalidCall);
            return a[0].toString();
        };
        m.call(Mid::TextWidth, "TextWidth", [text](PictureBox &c, Args &a) { return Variant(c.textWidth(text(a))); });
        m.call(Mid::TextHeight, "TextHeight", [text](PictureBox &c, Args &a) { return Variant(c.textHeight(text(a))); });
        m.call(Mid::Print, "Print", [](PictureBox &c, Args &a) {
            // Arguments are joined without a separator; with none, an empty text is printed and
            // CurrentY still advances.
            QString s;
            for (const auto &v : a)
                s += v.toString();
            c.print(s);
            return Variant();
        });
        m.call(Mid::Cls, "Cls", [](PictureBox &c, Args &) { c.cls(); return Variant(); });
    });
}

PictureBox::~PictureBox() { surfaces().erase(m_hdc); }

void PictureBox::detach()
{
    Control::detach();
    // An unloaded box shows nothing again: a reference to it that lives on holds no image.
    m_picture.reset();
    m_drawing = QImage();
}

void PictureBox::setPicture(PictureRef p)
{
    m_picture = std::move(p);
    // With a frame, a picture of 100 by 50 pixels makes the box 104 by 54. An empty picture leaves
    // the size alone, and move() also refits the drawing layer.
    if (m_autoSize && m_picture && !m_picture->isEmpty()) {
        const int b = m_borderStyle ? 4 : 0;
        move(m_left, m_top, pixelsToTwips(m_picture->size().width() + b), pixelsToTwips(m_picture->size().height() + b));
    }
    if (widget())
        widget()->update();
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    // Setting the same picture again runs the fitting; switching off keeps the present size.
    if (on)
        setPicture(m_picture);
}

void PictureBox::setBorderStyle(int16_t s)
{
    if (s < 0 || s > 1)
        raiseError(ErrNo::InvalidPropertyValue);
    m_borderStyle = s;
    // The outer size stays, so a changed frame gives or takes four pixels of inner width and
    // height.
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
    // Text with one line feed measures two lines; empty text measures one.
    const int lines = std::max<qsizetype>(1, s.count('\n') + 1);
    return toScale(QFontMetrics(font()->qfont()).height() * lines);
}

void PictureBox::print(const QString &s)
{
    QPainter p(&drawing());
    p.setFont(font()->qfont());
    p.setPen(oleToColor(foreColor()));
    const QFontMetrics fm(p.font());
    // drawText() places the baseline, so the ascent is added to make CurrentY the top of the text.
    p.drawText(QPoint(toPixels(m_currentX), toPixels(m_currentY) + fm.ascent()), s);
    m_currentX = 0;
    m_currentY += toScale(fm.height());
    if (widget())
        widget()->update();
}

void PictureBox::cls()
{
    // With no layer there is nothing to clear, and none is made. An existing one stays allocated,
    // so painting goes on composing through image().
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
    // Puts the part's corner at (0, 0): for a part at (20, 30), surface pixel (25, 30) lands at
    // (5, 0). The drawing comes last because it must cover the picture.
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
    // At least one pixel each way, since drawing() would otherwise make a null image that no
    // painter can open.
    const QSize size = innerPixels().expandedTo(QSize(1, 1));
    m_surface = size;
    if (m_drawing.isNull() || m_drawing.size() == size)
        return;
    // The old drawing keeps its place at the top left. Growing adds transparent margins; shrinking
    // cuts off what no longer fits, and enlarging the box later does not bring it back.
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

// Writers come through here; readers test m_drawing itself, as calling this would make the layer
// and end the direct painting in paintPart().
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
    // image() composes a fresh copy with background and picture, so a box can be copied onto
    // itself. What lies outside the source surface comes out transparent.
    const QImage from = src->image().copy(sx, sy, sw, sh);
    QPainter p(&dest->drawing());
    // Source mode replaces the layer's pixels, transparency included, instead of blending; where
    // they turn transparent, the destination's own picture shows again.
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
