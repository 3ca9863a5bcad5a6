#include "forms/ProgressBar.h"

#include "forms/Colors.h"

#include <QPainter>

namespace qor::forms {

class ProgressWidget : public QWidget {
public:
    explicit ProgressWidget(ProgressBar &b) : m_bar(b) {}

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
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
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
    addWindowMembers();
    addFontMember();
    auto color = [this](DispId id, const char *n, int32_t &field) {
        addProp(id, n, [&field] { return Variant(field); }, [this, &field](const Variant &v) {
            field = v.toInt32();
            changed();
        });
    };
    auto number = [this](DispId id, const char *n, int16_t &field) {
        addProp(id, n, [&field] { return Variant(field); }, [this, &field](const Variant &v) {
            field = v.toInt16();
            changed();
        });
    };
    color(IdFillColor, "FillColor", m_fill);
    color(IdTextColor, "TextColor", m_textColor);
    color(IdBackColor, "BackColor", m_back);
    number(IdValue, "Value", m_value);
    number(IdMax, "Max", m_max);
    number(IdMin, "Min", m_min);
    addProp(IdText, "Text", [this] { return Variant(m_text); }, [this](const Variant &v) {
        m_text = v.toString();
        changed();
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
