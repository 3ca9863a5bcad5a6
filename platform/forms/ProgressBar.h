#pragma once
#include "forms/Control.h"

namespace qor::forms {

// The progress bar stand-in, reached by member id as the plug-ins use it. Each member reads back
// what was last written; the bar draws the value clamped into Min..Max.
class ProgressBar : public Control {
public:
    enum : DispId {
        IdFillColor = 0x68030000,
        IdTextColor = 0x68030005,
        IdValue = 0x68030006,
        IdMax = 0x68030007,
        IdMin = 0x68030008,
        IdText = 0x68030009,
        IdBackColor = 0x6803000A,
    };
    ProgressBar(Form &form, const QString &name, int16_t index, Control *container);

    int16_t value() const { return m_value; }
    void setValue(int16_t v);
    int16_t min() const { return m_min; }
    int16_t max() const { return m_max; }
    const QString &text() const { return m_text; }
    int32_t fillColor() const { return m_fill; }
    int32_t textColor() const { return m_textColor; }
    int32_t barBackColor() const { return m_back; }

protected:
    bool takesFocus() const override { return false; }

private:
    friend class ProgressWidget;
    void changed();
    int32_t m_fill = 0x00FF0000;
    int32_t m_textColor = 0x00000000;
    int32_t m_back = int32_t(0x8000000F);
    int16_t m_value = 0, m_min = 0, m_max = 100;
    QString m_text;
};

} // namespace qor::forms
