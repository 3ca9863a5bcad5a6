#include "forms/ProgressBar.h"

#include "forms/Colors.h"

#include <QPainter>

namespace qor::forms {

class ProgressWidget : public QWidget {
public:
    // Every pixel is painted here: what lies beneath is not painted first at each new value.
    explicit ProgressWidget(ProgressBar &b) : m_bar(b) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = rect().adjusted(1, 1, -1, -1);
        p.fillRect(r, oleToColor(m_bar.m_back));
        const int span = m_bar.m_max - m_bar.m_min;
        const int v = std::clamp<int>(m_bar.m_value, std::min(m_bar.m_min, m_bar.m_max), std::max(m_bar.m_min, m_bar.m_max));
        const double share = span == 0 ? 0.0 : double(v - m_bar.m_min) / span;
        p.fillRect(QRect(r.left(), r.top(), int(r.width() * share), r.height()), oleToColor(m_bar.m_fill));
        // The one-pixel border ring, filled rather than stroked: the same pixels, at a fraction of
        // the stroker's cost, which every new value paid. A bar too thin for a ring keeps the stroke.
        const QColor border = palette().color(QPalette::Dark);
        const int w = width(), h = height();
        if (w >= 2 && h >= 2) {
            for (const QRect &edge : {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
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
        field(IdValue, "Value", &ProgressBar::m_value);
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
    m_value = v;
    changed();
}

void ProgressBar::changed()
{
    if (widget())
        widget()->update();
}

} // namespace qor::forms
