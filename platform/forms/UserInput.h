#pragma once
#include "automation/Variant.h"

#include <QString>

namespace qor::forms {

class Control;
class Form;

// What a user does to the program's windows, done from outside the program (the remote way in of
// RemoteForms): the same focus changes, key strokes and clicks, so that the forms raise the same
// events as for a person at the screen. Nothing here loads a form: a form or control that is not
// there raises 5 (a missing control of a loaded form raises 438 or 340 as Form::control does).
// A control that is disabled or not shown (on a page behind another tab, say) cannot be used by a
// user either: acting on it raises 5.
namespace UserInput {

// The loaded form of that name.
Form &loadedForm(const QString &name);
// The control `name` (element `index` of its array, -1 for none) of the loaded form.
Control &controlOf(Form &form, const QString &name, int16_t index);

// Clicks into a text box and types `text` over its whole content, key by key (an empty text
// deletes the content): KeyDown, KeyPress (whose filters may discard keys), Change per key.
void typeText(Control &box, const QString &text);
// Sets the control's Value as a user's choice does (the focus moves to it first).
void setValue(Control &control, const Variant &value);
// A click with the mouse: the focus moves to the control when it takes the focus (the control
// that had it raises LostFocus), then the control is clicked. `item` names what is clicked inside
// a control: a tool of a menu bar (its name), a tab of a tab strip (its number from 1), a button
// of a toolbar (its key); it must be empty for other controls.
void click(Control &control, const QString &item = {});
// The window's close box: QueryUnload with UnloadMode 0, then Unload. False when refused.
bool closeForm(Form &form);

} // namespace UserInput
} // namespace qor::forms
