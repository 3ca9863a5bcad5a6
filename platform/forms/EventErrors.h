#pragma once
#include "automation/VbError.h"

#include <QString>
#include <functional>

// Where an event that Qt raised (a key, the mouse, the focus, a click, a timer tick, a paint, a
// value the user changed) enters its handler. A run-time error that escapes such a handler has no
// code above it to go to: it is shown as the platform's run-time error message and the program
// goes on with the next event. An event that code raises (a Change from setting Text) runs its
// handler directly instead, so that its error goes to that code.
namespace qor::forms {

// "Run-time error '<number>':", an empty line and the description.
QString runTimeErrorText(const VbError &e);
// The run-time error message: OK, the critical icon and the program's title, through the message
// seam.
void showRunTimeError(const VbError &e);
// Runs the handler of an event that Qt raised.
void runQtEvent(const std::function<void()> &handler);

} // namespace qor::forms
