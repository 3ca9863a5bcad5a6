#include "forms/ProgressBar.h"

#include "forms/Colors.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace qor::forms {

class ProgressWidget : public QWidget {
public:
    // Every pixel is painted here: what lies beneath is not painted first at each new value.
    explicit ProgressWidget(ProgressBar &b) : m_bar(b) { setAttribute(Qt::WA_OpaquePaintEvent); }

    // A new value repaints only the columns whose colour it changes, and nothing when it changes
    // none (a transfer writes a value at every step). A text over the bar is drawn across both
    // colours: then the whole bar.
    void valueChanged(int16_t old)
    {
        if (!m_bar.m_text.isEmpty()) {
            update();
            return;
        }
        const int was = filledWidth(old), now = filledWidth(m_bar.m_value);
        if (was == now)
            return;
        const QRect r = inside();
        update(QRect(r.left() + std::min(was, now), r.top(), std::abs(now - was), r.height()));
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QPainter p(this);
        const QRect r = inside();
        p.fillRect(r, oleToColor(m_bar.m_back));
        p.fillRect(QRect(r.left(), r.top(), filledWidth(m_bar.m_value), r.height()), oleToColor(m_bar.m_fill));
        // The one-pixel border ring, filled rather than stroked: the same pixels, at a fraction of
        // the stroker's cost, which every new value paid. A bar too thin for a ring keeps the stroke.
        const QColor border = palette().color(QPalette::Dark);
        const int w = width(), h = height();
        if (w >= 2 && h >= 2) {
            for (const QRect &edge : {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
                if (edge.intersects(e->rect()))
                    p.fillRect(edge, border);
        } else {
            p.setPen(border);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        if (!m_bar.m_text.isEmpty()) {
            p.setFont(m_bar.font()->qfont());
            p.setPen(oleToColor(m_bar.m_textColor));
            p.drawText(r, Qt::AlignCenter, m_bar.m_text);
        }
    }

private:
    QRect inside() const { return rect().adjusted(1, 1, -1, -1); }
    // The width of the inside filled at `value`, clamped into Min..Max.
    int filledWidth(int16_t value) const
    {
        const int span = m_bar.m_max - m_bar.m_min;
        const int v = std::clamp<int>(value, std::min(m_bar.m_min, m_bar.m_max), std::max(m_bar.m_min, m_bar.m_max));
        const double share = span == 0 ? 0.0 : double(v - m_bar.m_min) / span;
        return int(inside().width() * share);
    }

    ProgressBar &m_bar;
};

ProgressBar::ProgressBar(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("Zon_PrgBr"))
{
    setWidget(new ProgressWidget(*this));
    useMembers<ProgressBar>([](auto &m) {
        m.windowMembers();
        m.fontMember();
        auto field = [&m](DispId id, const char *n, auto ProgressBar::*member) {
            m.prop(id, n, [member](ProgressBar &c) { return Variant(c.*member); }, [member](ProgressBar &c, const Variant &v) {
                if constexpr (std::is_same_v<std::remove_reference_t<decltype(c.*member)>, int32_t>)
                    c.*member = v.toInt32();
                else
                    c.*member = v.toInt16();
                c.changed();
            });
        };
        field(IdFillColor, "FillColor", &ProgressBar::m_fill);
        field(IdTextColor, "TextColor", &ProgressBar::m_textColor);
        field(IdBackColor, "BackColor", &ProgressBar::m_back);
        m.prop(IdValue, "Value", [](ProgressBar &c) { return Variant(c.m_value); },
               [](ProgressBar &c, const Variant &v) { c.setValue(v.toInt16()); });
        field(IdMax, "Max", &ProgressBar::m_max);
        field(IdMin, "Min", &ProgressBar::m_min);
        m.prop(IdText, "Text", [](ProgressBar &c) { return Variant(c.m_text); }, [](ProgressBar &c, const Variant &v) {
            c.m_text = v.toString();
            c.changed();
        });
    });
}

void ProgressBar::setValue(int16_t v)
{
    const int16_t old = m_value;
    m_value = v;
    if (widget())
        static_cast<ProgressWidget *>(widget())->valueChanged(old);
}

void ProgressBar::changed()
{
    if (widget())
        widget()->update();
}

} // namespace qor::forms
