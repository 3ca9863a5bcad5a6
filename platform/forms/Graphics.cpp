/*
 * Implements a picture, a line and a timer as controls on top of Control. The picture and the line
 * keep their values in the control and push each change to a widget, which may also move or resize
 * the control. The timer has no widget here: it owns a QTimer that is restarted when its interval
 * or enabled state changes, and stopped on detach.
 */
#include "forms/Graphics.h"

#include "forms/Colors.h"
#include "forms/EventErrors.h"
#include "forms/Twips.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace qor::forms {

namespace {
// An image draws its picture as it is: a disabled container around it keeps the input only, and
// an image has no disabled look of its own (Qt would grey the pixmap of a disabled label).
class ImageWidget : public QLabel {
protected:
    void paintEvent(QPaintEvent *) override
    {
        const QPixmap pixmap = this->pixmap();
        if (pixmap.isNull())
            return;
        QPainter painter(this);
        if (hasScaledContents())
            painter.drawPixmap(rect(), pixmap);
        else
            painter.drawPixmap(0, 0, pixmap);
    }
};
} // namespace

Image::Image(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("Image"))
{
    m_label = new ImageWidget;
    setClickOnRelease(true);
    setWidget(m_label);
    useMembers<Image>([](auto &m) {
        m.windowMembers();
        auto setPic = [](Image &c, Args &, const Variant &v) { c.setPicture(pictureOf(v)); };
        m.property(Mid::Picture, "Picture", [](Image &c, Args &) { return Variant(ObjectRef(c.m_picture)); }, setPic, setPic);
        m.prop(Mid::Stretch, "Stretch", [](Image &c) { return Variant(c.m_stretch); },
               [](Image &c, const Variant &v) { c.setStretch(bool(v.toBool())); });
    });
}

void Image::setPicture(PictureRef p)
{
    m_picture = std::move(p);
    update();
}

void Image::setStretch(bool on)
{
    m_stretch = on;
    update();
}

void Image::update()
{
    // A missing picture and an empty one are treated alike: the label gets a null pixmap, which
    // its paint code skips, and the control keeps its present size.
    const bool has = m_picture && !m_picture->isEmpty();
    m_label->setScaledContents(m_stretch);
    m_label->setPixmap(has ? m_picture->pixmap() : QPixmap());
    // Without Stretch the control takes the picture's pixel size, so a width or height set earlier
    // is overwritten here. With Stretch the size stays and the pixmap is scaled to it.
    if (has && !m_stretch)
        move(m_left, m_top, pixelsToTwips(m_picture->pixmap().width()), pixelsToTwips(m_picture->pixmap().height()));
}

// Paints one line inside a widget that covers the line's bounding box. The end points are read
// from the control at each paint, so the widget keeps no copy that could go stale.
class LineWidget : public QWidget {
public:
    // The box of a slanted line covers much area beside the line; mouse events pass through all of
    // it to what lies beneath.
    explicit LineWidget(Line &l) : m_line(l) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QPen pen(oleToColor(m_line.m_borderColor));
        pen.setWidth(m_line.m_borderWidth);
        p.setPen(pen);
        // The end points are in the container's coordinates while the painter starts at the
        // widget's own corner, so the widget's position is subtracted from both.
        const QPoint origin = pos();
        p.drawLine(QPoint(twipsToPixels(m_line.m_x1), twipsToPixels(m_line.m_y1)) - origin,
                   QPoint(twipsToPixels(m_line.m_x2), twipsToPixels(m_line.m_y2)) - origin);
    }

private:
    Line &m_line;
};

Line::Line(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("Line"))
{
    setWidget(new LineWidget(*this));
    place();
    useMembers<Line>([](auto &m) {
        m.prop(Mid::Visible, "Visible", [](Line &c) { return Variant(c.visible()); },
               [](Line &c, const Variant &v) { c.setVisible(bool(v.toBool())); });
        // Each coordinate property passes the other three unchanged to setPoints, so the box is
        // recomputed on every single write.
        m.prop(Mid::X1, "X1", [](Line &c) { return Variant(c.m_x1); },
               [](Line &c, const Variant &v) { c.setPoints(v.toSingle(), c.m_y1, c.m_x2, c.m_y2); });
        m.prop(Mid::Y1, "Y1", [](Line &c) { return Variant(c.m_y1); },
               [](Line &c, const Variant &v) { c.setPoints(c.m_x1, v.toSingle(), c.m_x2, c.m_y2); });
        m.prop(Mid::X2, "X2", [](Line &c) { return Variant(c.m_x2); },
               [](Line &c, const Variant &v) { c.setPoints(c.m_x1, c.m_y1, v.toSingle(), c.m_y2); });
        m.prop(Mid::Y2, "Y2", [](Line &c) { return Variant(c.m_y2); },
               [](Line &c, const Variant &v) { c.setPoints(c.m_x1, c.m_y1, c.m_x2, v.toSingle()); });
        m.prop(Mid::BorderColor, "BorderColor", [](Line &c) { return Variant(c.m_borderColor); },
               [](Line &c, const Variant &v) { c.setBorderColor(v.toInt32()); });
        m.prop(Mid::BorderWidth, "BorderWidth", [](Line &c) { return Variant(c.m_borderWidth); },
               [](Line &c, const Variant &v) { c.setBorderWidth(v.toInt16()); });
    });
}

void Line::setPoints(float x1, float y1, float x2, float y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    place();
}

void Line::setBorderColor(int32_t c)
{
    m_borderColor = c;
    // The colour does not alter the box; place() is called for the repaint it ends with.
    place();
}

void Line::setBorderWidth(int16_t w)
{
    if (w < 1 || w > 8192)
        raiseError(ErrNo::InvalidPropertyValue);
    m_borderWidth = w;
    place();
}

void Line::place()
{
    // The box grows by the pen width on every side, so thick ends are not clipped and a level line
    // still has height. From (1000, 500) to (200, 500) with a pad of p, it starts at (200 - p, 500
    // - p) and measures 800 + 2p by 2p. Taking the minimum lets the points come in either order.
    const float pad = pixelsToTwips(int(m_borderWidth));
    Control::move(std::min(m_x1, m_x2) - pad, std::min(m_y1, m_y2) - pad, std::abs(m_x2 - m_x1) + 2 * pad,
                  std::abs(m_y2 - m_y1) + 2 * pad);
    if (widget())
        widget()->update();
}

TimerControl::TimerControl(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("Timer")), m_timer(new QTimer)
{
    // The timer is also the context object, so deleting it in the destructor ends the connection
    // and the captured pointer is not used afterwards.
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] { tick(); });
    useMembers<TimerControl>([](auto &m) {
        m.positionMembers();
        m.prop(Mid::Enabled, "Enabled", [](TimerControl &c) { return Variant(c.enabled()); },
               [](TimerControl &c, const Variant &v) { c.setEnabled(bool(v.toBool())); });
        m.prop(Mid::Interval, "Interval", [](TimerControl &c) { return Variant(c.m_interval); },
               [](TimerControl &c, const Variant &v) { c.setInterval(v.toInt32()); });
    });
}

TimerControl::~TimerControl() { delete m_timer; }

void TimerControl::setInterval(int32_t ms)
{
    if (ms < 0 || ms > 65535)
        raiseError(ErrNo::InvalidPropertyValue);
    // Storing the same interval again still restarts the countdown, and 0 stops the timer through
    // restart().
    m_interval = ms;
    restart();
}

void TimerControl::setEnabled(bool on)
{
    // Enabled again while it runs, the timer keeps its countdown.
    if (on == enabled())
        return;
    // The base state has to change first, because restart() reads enabled() to decide whether to
    // run.
    Control::setEnabled(on);
    restart();
}

void TimerControl::tick()
{
    // A tick that comes while the handler of the previous one still runs (a message box open in
    // it) is left out rather than stacked on top of it.
    if (m_ticking)
        return;
    // The reference keeps the control in existence until m_ticking has been reset below, even if
    // the handler drops the others.
    auto keep = weak_from_this().lock(); // the handler may unload the form
    m_ticking = true;
    runQtEvent([this] { raise(Timer); });
    m_ticking = false;
}

void TimerControl::restart()
{
    // Stopping comes first, so a disabled timer, a zero interval or a control that is no longer
    // alive simply stays stopped.
    m_timer->stop();
    if (enabled() && m_interval > 0 && isAlive())
        m_timer->start(m_interval);
}

void TimerControl::detach()
{
    // Stopped before the base class detaches, so no further timeout is due from a detached
    // control.
    m_timer->stop();
    Control::detach();
}

} // namespace qor::forms
