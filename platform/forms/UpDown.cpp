/*
 * Implements two controls driven by the mouse. The up/down widget paints two button halves and
 * remembers which one is held down; it changes no number itself. The slider control wraps a
 * QSlider that holds value, range and steps, so its getters read straight from that widget and its
 * setters write to it. Change is raised from the widget's valueChanged, whether the user or code
 * moved the slider.
 */
#include "forms/UpDown.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyleOption>

namespace qor::forms {

namespace {
class UpDownWidget : public QWidget {
public:
    // Makes Qt repaint when the pointer enters or leaves, so that initFrom() can pass the hover
    // state to the style.
    UpDownWidget() { setAttribute(Qt::WA_Hover); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int half = height() / 2;
        // The lower half takes the odd pixel: a height of 25 splits into 12 and 13.
        const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
        for (int i = 0; i < 2; ++i) {
            QStyleOptionButton b;
            b.initFrom(this);
            b.rect = halves[i];
            b.state |= m_pressed == i ? QStyle::State_Sunken : QStyle::State_Raised;
            style()->drawControl(QStyle::CE_PushButtonBevel, &b, &p, this);
            QStyleOption arrow;
            arrow.initFrom(this);
            arrow.rect = halves[i].adjusted(3, 2, -3, -2);
            style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow, &p, this);
        }
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        m_pressed = e->position().y() < height() / 2 ? 0 : 1;
        update();
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        m_pressed = -1;
        update();
    }

private:
    int m_pressed = -1;
};
} // namespace

UpDown::UpDown(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("UpDown"))
{
    m_width = 240;
    m_height = 390;
    setWidget(new UpDownWidget);
    useMembers<UpDown>([](auto &m) { m.windowMembers(); });
}

Slider::Slider(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("Slider"))
{
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setRange(0, 10);
    m_slider->setTickPosition(QSlider::TicksBelow);
    QObject::connect(m_slider, &QSlider::valueChanged, m_slider, [this] { raiseChanged(Change); });
    setWidget(m_slider);
    useMembers<Slider>([](auto &m) {
        m.windowMembers();
        // The other end is passed on unchanged. QSlider raises the maximum to the minimum when
        // they cross, so Min = 20 on the range 0 to 10 gives 20 to 20.
        m.prop(IdMin, "Min", [](Slider &c) { return Variant(c.min()); }, [](Slider &c, const Variant &v) { c.setRange(v.toInt32(), c.max()); });
        m.prop(IdMax, "Max", [](Slider &c) { return Variant(c.max()); }, [](Slider &c, const Variant &v) { c.setRange(c.min(), v.toInt32()); });
        m.prop(IdValue, "Value", [](Slider &c) { return Variant(c.value()); }, [](Slider &c, const Variant &v) { c.setValue(v.toInt32()); });
        // The steps are the slider widget's own.
        auto step = [&m](DispId id, const char *n, int (QSlider::*get)() const, void (QSlider::*set)(int)) {
            // The member pointers are captured by value because the accessors outlive this call of
            // step.
            m.prop(id, n, [get](Slider &c) { return Variant(int32_t((c.m_slider->*get)())); },
                   [set](Slider &c, const Variant &v) { (c.m_slider->*set)(v.toInt32()); });
        };
        step(IdSmallChange, "SmallChange", &QSlider::singleStep, &QSlider::setSingleStep);
        step(IdLargeChange, "LargeChange", &QSlider::pageStep, &QSlider::setPageStep);
        step(IdTickFrequency, "TickFrequency", &QSlider::tickInterval, &QSlider::setTickInterval);
    });
}

int32_t Slider::value() const { return m_slider->value(); }
int32_t Slider::min() const { return m_slider->minimum(); }
int32_t Slider::max() const { return m_slider->maximum(); }

void Slider::setValue(int32_t v)
{
    // Checked here because QSlider would silently clamp: 11 on a range of 0 to 10 raises an error
    // instead of becoming 10.
    if (v < min() || v > max())
        raiseError(ErrNo::InvalidPropertyValue);
    ByCode byCode(*this);
    m_slider->setValue(v); // Change through valueChanged, only on a real change
}

void Slider::setRange(int32_t lo, int32_t hi)
{
    ByCode byCode(*this); // a value outside the new range follows it
    // Shrinking 0 to 10 down to 0 to 5 with the value at 8 moves it to 5 and raises Change.
    m_slider->setRange(lo, hi);
}

} // namespace qor::forms
