#pragma once
#include "forms/Control.h"

class QSlider;

namespace qor::forms {

// Up/down buttons without a buddy: an upper and a lower half that only report the mouse
// (MouseDown/MouseMove/MouseUp in twips relative to the control); stepping and its auto-repeat
// belong to the form's code. They never take the focus.
class UpDown : public Control {
public:
    UpDown(Form &form, const QString &name, int16_t index, Control *container);

protected:
    bool takesFocus() const override { return false; }
};

// A slider, also reached by member id: 4 Min, 3 Max, 11 Value. Change is raised when Value
// changes, by the user or by code.
class Slider : public Control {
public:
    enum : DispId { IdMax = 3, IdMin = 4, IdValue = 11, IdSmallChange = 7, IdLargeChange = 8, IdTickFrequency = 13 };
    Slider(Form &form, const QString &name, int16_t index, Control *container);
    int32_t value() const;
    void setValue(int32_t v);
    int32_t min() const;
    int32_t max() const;
    void setRange(int32_t min, int32_t max);

private:
    QSlider *m_slider;
};

} // namespace qor::forms
