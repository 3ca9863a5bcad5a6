/*
 * Drives controls with synthetic focus changes, keys and clicks, so that their handlers run as for
 * real input. An action on a control first passes usableWidget(), which refuses what is dead,
 * hidden or disabled, then brings the window or the control into focus, and then acts. Handlers
 * run inside these calls and can destroy the control, so QPointer guards and isAlive() decide
 * whether to go on. A control that vanishes this way ends the action quietly, while an unusable
 * target raises an error.
 */
#include "forms/UserInput.h"

#include "forms/Form.h"
#include "forms/Forms.h"
#include "forms/KeyCodes.h"
#include "forms/Labels.h"
#include "forms/MenuBar.h"
#include "forms/TabStrip.h"
#include "forms/Toolbar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

namespace qor::forms::UserInput {

namespace {
QString nameOf(const Control &c)
{
    // An element of a control array reads like frmDemo.TextBox(1); a negative index stands for no
    // array.
    QString n = c.form().name() + u'.' + c.name();
    return c.index() >= 0 ? n + QStringLiteral("(%1)").arg(c.index()) : n;
}

[[noreturn]] void refuse(const QString &why) { raiseError(ErrNo::InvalidCall, QStringLiteral("qor.Forms"), why); }

// The user works in the active window; reaching into a window activates it.
void activate(Form &form)
{
    QWidget *w = form.window();
    if (w && QApplication::activeWindow() != w)
        QApplication::setActiveWindow(w);
}

QWidget &usableWidget(Control &c)
{
    QWidget *w = c.widget();
    if (!c.isAlive() || !w)
        refuse(QStringLiteral("%1 is no control a user can reach").arg(nameOf(c)));
    // isVisible() and isEnabled() also take the parents into account, so a control on a hidden or
    // disabled frame is refused too.
    if (!w->isVisible())
        refuse(QStringLiteral("%1 is not shown").arg(nameOf(c)));
    if (!w->isEnabled())
        refuse(QStringLiteral("%1 is disabled").arg(nameOf(c)));
    return *w;
}

// Moves the focus to the control as a mouse press does; false when the control is gone after
// the handlers that ran (LostFocus of the control that had the focus, GotFocus).
bool focusByMouse(Control &c, QWidget &w)
{
    activate(c.form());
    QPointer<QWidget> alive(&w);
    // A widget without click focus leaves the focus where it was, and the function still reports
    // success.
    if (w.focusPolicy() & Qt::ClickFocus)
        w.setFocus(Qt::MouseFocusReason);
    return alive && c.isAlive();
}

void sendKey(QWidget &w, int key, Qt::KeyboardModifiers mods, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    // Sent, not posted: the handlers have finished when sendEvent returns, so typeText() can test
    // the result after each key.
    QApplication::sendEvent(&w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(&w, &release);
}

void mouseClick(QWidget &w)
{
    const QPointF centre(w.width() / 2.0, w.height() / 2.0);
    const QPointF global = w.mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QPointer<QWidget> alive(&w);
    QApplication::sendEvent(&w, &press);
    // The press handlers may have deleted the widget.
    if (!alive)
        return;
    // The left button is the cause of the event but is no longer held, hence NoButton as the
    // state.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &release);
}

void clickItem(Control &c, QWidget &w, const QString &item)
{
    if (auto *bar = dynamic_cast<MenuBar *>(&c)) {
        activate(c.form());
        if (!bar->chooseTool(item))
            refuse(QStringLiteral("%1 has no enabled tool \"%2\"").arg(nameOf(c), item));
        return;
    }
    if (auto *strip = dynamic_cast<TabStrip *>(&c)) {
        bool ok = false;
        const int tab = item.toInt(&ok);
        if (!ok)
            refuse(QStringLiteral("The tabs of %1 are clicked by their number, not \"%2\"").arg(nameOf(c), item));
        // A number outside the strip passes to select(), which raises its own index error.
        if (focusByMouse(c, w))
            strip->select(tab);
        return;
    }
    if (auto *bar = dynamic_cast<Toolbar *>(&c)) {
        activate(c.form());
        for (int32_t i = 1; i <= bar->buttons().count(); ++i) {
            QToolButton *button = bar->buttonWidget(i);
            // A hidden or disabled button counts as not found, and a separator has no button
            // widget.
            if (button && bar->buttons()[i].key() == item && button->isVisible() && button->isEnabled())
                return mouseClick(*button);
        }
        refuse(QStringLiteral("%1 has no enabled button \"%2\"").arg(nameOf(c), item));
    }
    refuse(QStringLiteral("%1 has no items to click").arg(nameOf(c)));
}
} // namespace

Form &loadedForm(const QString &name)
{
    Form *f = Forms::find(name);
    if (!f || !f->isLoaded())
        refuse(QStringLiteral("No form \"%1\" is loaded").arg(name));
    return *f;
}

Control &controlOf(Form &form, const QString &name, int16_t index)
{
    if (!form.isLoaded())
        refuse(QStringLiteral("The form \"%1\" is not loaded").arg(form.name()));
    return form.control(name, index);
}

void typeText(Control &box, const QString &text)
{
    auto *textBox = dynamic_cast<TextBox *>(&box);
    if (!textBox)
        raiseError(ErrNo::NotSupported, QStringLiteral("qor.Forms"), QStringLiteral("%1 is no text box").arg(nameOf(box)));
    QWidget &w = usableWidget(box);
    QPointer<QWidget> alive(&w);
    if (!focusByMouse(box, w))
        return;
    // With the whole text selected, the first key replaces it: "300" and the input "12" give "1"
    // and then "12".
    textBox->setSelStart(0);
    textBox->setSelLength(int32_t(textBox->text().size()));
    if (text.isEmpty()) {
        // No typed key would overwrite the selection, so Backspace deletes it.
        sendKey(w, Qt::Key_Backspace, Qt::NoModifier, QString());
        return;
    }
    for (const QChar ch : text) {
        const int key = ch.unicode() < 256 ? qtKeyOfKeyAscii(int16_t(ch.unicode())) : int(Qt::Key_unknown);
        // Shift is set just for upper-case characters: "A" carries it, "a" and "!" do not.
        sendKey(w, key, ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(ch));
        if (!alive || !box.isAlive())
            return;
    }
}

void setValue(Control &control, const Variant &value)
{
    QWidget &w = usableWidget(control);
    if (focusByMouse(control, w))
        control.put(QStringLiteral("Value"), value);
}

void click(Control &control, const QString &item)
{
    QWidget &w = usableWidget(control);
    if (!item.isEmpty())
        return clickItem(control, w, item);
    if (!focusByMouse(control, w))
        return;
    // click() runs the button's press, release and clicked in code without mouse events; other
    // widgets get a press and release at their centre.
    if (auto *button = qobject_cast<QAbstractButton *>(&w))
        button->click();
    else
        mouseClick(w);
}

bool closeForm(Form &form)
{
    QWidget *w = form.window();
    if (!w || !w->isVisible())
        refuse(QStringLiteral("The form \"%1\" is not shown").arg(form.name()));
    if (!w->isEnabled())
        refuse(QStringLiteral("The form \"%1\" is disabled").arg(form.name()));
    activate(form);
    return form.close(UnloadMode::FormControlMenu);
}

} // namespace qor::forms::UserInput
