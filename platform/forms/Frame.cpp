/*
 * Draws a container with an etched border and a caption set into its top edge. The control holds
 * the caption and border style, and its widget reads them back through a reference at each paint,
 * so a setter only stores the value and asks for a repaint. Late-bound property writes go through
 * the same setters.
 */
#include "forms/Frame.h"

#include <QPainter>
#include <QStyle>

namespace qor::forms {

namespace {
// The caption as the frame draws it: each "&" that another "&" does not follow is left out.
QString drawnCaption(const QString &caption)
{
    // "&File" becomes "File". In "A && B" the first "&" is kept because another follows it, and
    // the second is dropped, which leaves "A & B".
    QString drawn;
    drawn.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (caption[i] != u'&' || (i + 1 < caption.size() && caption[i + 1] == u'&'))
            drawn += caption[i];
    return drawn;
}

class FrameWidget : public QWidget {
public:
    FrameWidget(Frame &f) : m_frame(f) { setAutoFillBackground(true); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Style 0 leaves out the caption along with the border; the background has already been
        // filled by autoFillBackground.
        if (m_frame.borderStyle() == 0)
            return;
        QPainter p(this);
        const QFontMetrics fm(font());
        // The top edge runs through the middle of the caption's height.
        const int y = fm.height() / 2;
        const QColor dark = palette().color(QPalette::Dark), light = palette().color(QPalette::Light);
        p.setPen(dark);
        // drawRect covers one pixel more than the rectangle's width and height. In a widget 100
        // wide the dark outline spans columns 0 to 98 and the light one, shifted by a pixel, 1 to
        // 99, so both stay inside.
        p.drawRect(QRect(0, y, width() - 2, height() - y - 2));
        p.setPen(light);
        p.drawRect(QRect(1, y + 1, width() - 2, height() - y - 2));
        const QString caption = drawnCaption(m_frame.caption());
        if (!caption.isEmpty()) {
            const QRect r(8, 0, fm.horizontalAdvance(caption) + 2, fm.height());
            // Clears the border lines behind the text; it has to come after both outlines and
            // before the caption.
            p.fillRect(r, palette().color(QPalette::Window));
            p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            p.drawText(r, Qt::AlignCenter, caption);
        }
    }

private:
    Frame &m_frame;
};
} // namespace

Frame::Frame(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("Frame"))
{
    setWidget(new FrameWidget(*this));
    setClickOnRelease(true);
    useMembers<Frame>([](auto &m) {
        m.windowMembers();
        m.colorMembers(true, true);
        m.fontMember();
        m.caption([](Frame &c) { return c.m_caption; }, [](Frame &c, const QString &t) { c.setCaption(t); });
        m.prop(Mid::BorderStyle, "BorderStyle", [](Frame &c) { return Variant(c.m_borderStyle); },
               [](Frame &c, const Variant &v) { c.setBorderStyle(v.toInt16()); });
    });
}

void Frame::setCaption(const QString &c)
{
    m_caption = c;
    if (widget())
        widget()->update();
}

void Frame::setBorderStyle(int16_t s)
{
    if (s < 0 || s > 1)
        raiseError(ErrNo::InvalidPropertyValue);
    m_borderStyle = s;
    if (widget())
        widget()->update();
}

} // namespace qor::forms
