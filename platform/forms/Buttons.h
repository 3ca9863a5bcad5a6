#pragma once
#include "forms/Control.h"

class QCheckBox;
class QRadioButton;
class QPushButton;

namespace qor::forms {

// A check box: Value 0 unchecked, 1 checked, 2 grey. Click is raised by the user's click and by
// code that changes Value; a Value outside 0..2 raises 380.
class CheckBox : public Control {
public:
    CheckBox(Form &form, const QString &name, int16_t index, Control *container);
    int16_t value() const { return m_value; }
    void setValue(int16_t v);
    QString caption() const;
    void setCaption(const QString &c);

private:
    QCheckBox *m_box;
    int16_t m_value = 0;
};

// An option button: the buttons of one container (form, frame or picture box) exclude each
// other. Selecting one, by the user or by code, raises its Click when it was not selected.
class OptionButton : public Control {
public:
    OptionButton(Form &form, const QString &name, int16_t index, Control *container);
    bool value() const;
    void setValue(bool on);
    QString caption() const;
    void setCaption(const QString &c);

private:
    QRadioButton *m_button;
};

// A command button; Default answers Enter and Cancel answers Escape anywhere on the form.
class CommandButton : public Control {
public:
    CommandButton(Form &form, const QString &name, int16_t index, Control *container);
    QString caption() const;
    void setCaption(const QString &c);
    bool isDefault() const { return m_default; }
    void setDefault(bool on);
    bool isCancel() const { return m_cancel; }
    void setCancel(bool on) { m_cancel = on; }
    // A click from code (Value = True, Enter on the default button).
    void press();

private:
    QPushButton *m_button;
    bool m_default = false;
    bool m_cancel = false;
};

} // namespace qor::forms
