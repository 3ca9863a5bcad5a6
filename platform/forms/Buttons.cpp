/*
 * Wraps Qt's check box, radio button and push button as form controls. Each constructor makes the
 * widget, hands it to Control and describes the properties that can be read and set by name. A
 * user's click arrives through Qt's clicked signal and goes on through raiseChanged; a change made
 * by code calls raise(Click) itself, because Qt does not emit clicked for it.
 */
#include "forms/Buttons.h"

#include "forms/Form.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace qor::forms {

CheckBox::CheckBox(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("CheckBox"))
{
    m_box = new QCheckBox;
    QObject::connect(m_box, &QCheckBox::clicked, m_box, [this] {
        // The states are mapped one by one because the numbers differ: Qt has 1 for partly checked
        // and 2 for checked, while Value has 1 for checked and 2 for grey.
        m_value = m_box->checkState() == Qt::Checked ? 1 : m_box->checkState() == Qt::PartiallyChecked ? 2 : 0;
        raiseChanged(Click);
    });
    setWidget(m_box);
    useMembers<CheckBox>([](auto &m) {
        m.windowMembers();
        m.colorMembers(true, true);
        m.fontMember();
        m.caption([](CheckBox &c) { return c.caption(); }, [](CheckBox &c, const QString &t) { c.setCaption(t); });
        m.prop(Mid::Value, "Value", [](CheckBox &c) { return Variant(c.m_value); },
               [](CheckBox &c, const Variant &v) { c.setValue(v.toInt16()); });
    });
}

void CheckBox::setValue(int16_t v)
{
    if (v < 0 || v > 2)
        raiseError(ErrNo::InvalidPropertyValue);
    // Setting the value it already has raises no Click.
    if (v == m_value)
        return;
    // Stored before Click is raised, so that a handler reading Value gets the new one.
    m_value = v;
    {
        QSignalBlocker block(m_box);
        // Three states are allowed only while the value is 2. Setting 0 or 1 takes the grey state
        // out of the user's reach again, so that clicks switch between checked and unchecked.
        m_box->setTristate(v == 2);
        m_box->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    raise(Click);
}

QString CheckBox::caption() const { return m_box->text(); }
void CheckBox::setCaption(const QString &c) { m_box->setText(c); }

OptionButton::OptionButton(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("OptionButton"))
{
    m_button = new QRadioButton;
    // Qt applies this among buttons with the same parent widget, which is what makes each
    // container a group of its own.
    m_button->setAutoExclusive(true);
    QObject::connect(m_button, &QRadioButton::clicked, m_button, [this] {
        if (m_button->isChecked())
            raiseChanged(Click);
    });
    setWidget(m_button);
    useMembers<OptionButton>([](auto &m) {
        m.windowMembers();
        m.colorMembers(true, true);
        m.fontMember();
        m.caption([](OptionButton &c) { return c.caption(); }, [](OptionButton &c, const QString &t) { c.setCaption(t); });
        m.prop(Mid::Value, "Value", [](OptionButton &c) { return Variant(c.value()); },
               [](OptionButton &c, const Variant &v) { c.setValue(bool(v.toBool())); });
    });
}

bool OptionButton::value() const { return m_button->isChecked(); }

void OptionButton::setValue(bool on)
{
    if (on == value())
        return;
    if (on) {
        m_button->setChecked(true); // the others of the container lose their selection
        // Only the newly selected button raises Click; the one that lost its selection raises
        // none.
        raise(Click);
    } else {
        // Qt refuses to uncheck the selected button of an exclusive group, so the exclusion is
        // lifted for the change and put back after it. The group is then left with no selection,
        // and no Click is raised.
        m_button->setAutoExclusive(false);
        m_button->setChecked(false);
        m_button->setAutoExclusive(true);
    }
}

QString OptionButton::caption() const { return m_button->text(); }
void OptionButton::setCaption(const QString &c) { m_button->setText(c); }

CommandButton::CommandButton(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("CommandButton"))
{
    m_button = new QPushButton;
    // In a dialog Qt makes push buttons auto-default, and the focused one would then take Enter;
    // switched off, the Default property decides.
    m_button->setAutoDefault(false);
    QObject::connect(m_button, &QPushButton::clicked, m_button, [this] { raiseChanged(Click); });
    setWidget(m_button);
    useMembers<CommandButton>([](auto &m) {
        m.windowMembers();
        m.colorMembers(false, true);
        m.fontMember();
        m.caption([](CommandButton &c) { return c.caption(); }, [](CommandButton &c, const QString &t) { c.setCaption(t); });
        m.prop(Mid::Default, "Default", [](CommandButton &c) { return Variant(c.m_default); },
               [](CommandButton &c, const Variant &v) { c.setDefault(bool(v.toBool())); });
        m.prop(Mid::Cancel, "Cancel", [](CommandButton &c) { return Variant(c.m_cancel); },
               [](CommandButton &c, const Variant &v) { c.setCancel(bool(v.toBool())); });
        // Value always reads False. Writing True acts as a click, and writing False does nothing.
        m.prop(Mid::Value, "Value", [](CommandButton &) { return Variant(false); }, [](CommandButton &c, const Variant &v) {
            if (v.toBool())
                c.press();
        });
    });
}

QString CommandButton::caption() const { return m_button->text(); }
void CommandButton::setCaption(const QString &c) { m_button->setText(c); }

// Other buttons are changed only when this one is switched on. Switching off the current default
// leaves the form without one.
void CommandButton::setDefault(bool on)
{
    // One default button per form.
    if (on)
        for (const auto &c : form().controls())
            if (auto *b = dynamic_cast<CommandButton *>(c.get()); b && b != this)
                b->m_default = false, b->m_button->setDefault(false);
    m_default = on;
    m_button->setDefault(on);
}

void CommandButton::press()
{
    // Qt also reports a widget as disabled when its parent is, so a button in a disabled container
    // does not answer a click from code either.
    if (widget() && widget()->isEnabled())
        raise(Click);
}

} // namespace qor::forms
