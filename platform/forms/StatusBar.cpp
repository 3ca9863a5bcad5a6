/*
 * Draws a row of sunken panels and answers tool-tip requests for them. The widget stores no
 * positions: painting and the tip lookup both walk the panel collection and add up the pixel
 * widths, so the two walks have to use the same sum. The control owns the collection, the widget
 * holds a reference to it, and one callback shared by the panels and the collection asks for a
 * repaint.
 */
#include "forms/StatusBar.h"

#include "forms/Twips.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace qor::forms {

namespace {
class StatusWidget : public QWidget {
public:
    explicit StatusWidget(ItemCollection<Panel> &panels) : m_panels(panels) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        int x = 0;
        for (const auto &panel : m_panels.items()) {
            // The default 1440 twips give 96 pixels, of which the frame takes 94, so one pixel
            // stays free on either side of it.
            const QRect r(x + 1, 2, twipsToPixels(panel->width) - 2, height() - 3);
            p.setPen(palette().color(QPalette::Dark));
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(palette().color(QPalette::Light));
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, panel->text);
            x += twipsToPixels(panel->width);
        }
    }
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::ToolTip) {
            auto *h = static_cast<QHelpEvent *>(e);
            int x = 0;
            for (const auto &panel : m_panels.items()) {
                x += twipsToPixels(panel->width);
                // The first right edge beyond the pointer wins: with two panels of 96 pixels, x =
                // 100 fails against 96 and matches the second at 192.
                if (h->pos().x() < x) {
                    QToolTip::showText(h->globalPos(), panel->toolTipText, this);
                    return true;
                }
            }
            QToolTip::hideText();
            return true;
        }
        return QWidget::event(e);
    }

private:
    ItemCollection<Panel> &m_panels;
};
} // namespace

Panel::Panel(std::function<void()> changed) : CollectionItem(QStringLiteral("IPanel"), changed)
{
    textMember(Mid::Text, "Text", text, changed);
    textMember(Mid::ToolTipText, "ToolTipText", toolTipText, changed);
    numberMember(Mid::Width, "Width", width, changed);
}

StatusBar::StatusBar(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("StatusBar"))
{
    auto changed = [this] {
        if (widget())
            widget()->update();
    };
    m_panels = std::make_shared<ItemCollection<Panel>>(
        QStringLiteral("IPanels"),
        [changed](Args &rest) {
            auto p = std::make_shared<Panel>(changed);
            p->text = argOr(rest, 0, Variant("")).toString();
            return p;
        },
        changed);
    setWidget(new StatusWidget(*m_panels));
    // Added after setWidget, so that the callback finds a widget to repaint.
    m_panels->add();
    m_height = 315;
    setAlign(2);
    useMembers<StatusBar>([](auto &m) {
        m.windowMembers();
        m.fontMember();
        m.alignMember();
        m.prop(Mid::Panels, "Panels", [](StatusBar &c) { return Variant(ObjectRef(c.m_panels)); });
    });
}

} // namespace qor::forms
