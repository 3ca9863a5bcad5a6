#pragma once
#include "forms/Control.h"

class QLabel;

namespace qor::forms {

// An image: shows its picture at its own size, or stretched to the control when Stretch is on.
class Image : public Control {
public:
    Image(Form &form, const QString &name, int16_t index, Control *container);
    PictureRef picture() const { return m_picture; }
    void setPicture(PictureRef p);
    bool stretch() const { return m_stretch; }
    void setStretch(bool on);

protected:
    bool takesFocus() const override { return false; }

private:
    void update();
    QLabel *m_label;
    PictureRef m_picture;
    bool m_stretch = false;
};

// A line from (X1, Y1) to (X2, Y2) in the container's twips; BorderColor and BorderWidth.
class Line : public Control {
public:
    Line(Form &form, const QString &name, int16_t index, Control *container);
    float x1() const { return m_x1; }
    float y1() const { return m_y1; }
    float x2() const { return m_x2; }
    float y2() const { return m_y2; }
    void setPoints(float x1, float y1, float x2, float y2);
    int32_t borderColor() const { return m_borderColor; }
    void setBorderColor(int32_t c);
    int16_t borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int16_t w);

protected:
    bool takesFocus() const override { return false; }

private:
    friend class LineWidget;
    void place();
    float m_x1 = 0, m_y1 = 0, m_x2 = 1000, m_y2 = 0;
    int32_t m_borderColor = int32_t(0x80000008);
    int16_t m_borderWidth = 1;
};

// A timer: raises Timer every Interval milliseconds while Enabled and Interval > 0. Enabling a
// timer that is enabled keeps its countdown; setting Interval starts it anew.
class TimerControl : public Control {
public:
    TimerControl(Form &form, const QString &name, int16_t index, Control *container);
    ~TimerControl() override;
    int32_t interval() const { return m_interval; }
    void setInterval(int32_t ms);
    void setEnabled(bool on) override;
    void detach() override;
    IndexEvent Timer;

protected:
    bool takesFocus() const override { return false; }

private:
    void restart();
    void tick();
    class QTimer *m_timer;
    int32_t m_interval = 0;
    bool m_ticking = false;
};

} // namespace qor::forms
