#pragma once
#include "forms/Control.h"

namespace qor::forms {

// A frame: a container with an optional border and caption. Its controls are placed relative to
// it; disabling it makes them unreachable (no focus, no input) while their own Enabled stays.
class Frame : public Control {
public:
    Frame(Form &form, const QString &name, int16_t index, Control *container);
    QWidget *childArea() const override { return widget(); }
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &c);
    int16_t borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int16_t s);

protected:
    bool takesFocus() const override { return false; }

private:
    QString m_caption;
    int16_t m_borderStyle = 1;
};

} // namespace qor::forms
