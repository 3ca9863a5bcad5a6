#pragma once
#include "automation/VbError.h"

#include <QString>
#include <functional>

namespace sorvin {

// The message a program shows for a run-time error that no procedure handled, before it ends:
// the program's title over "Run-time error '<number>':", an empty line and the description.
QString unhandledErrorText(const qor::VbError &e);

// Where the message goes: a modal critical message box unless a test has put its own sink in.
using UnhandledErrorSink = std::function<void(const QString &title, const QString &text)>;
void setUnhandledErrorSink(UnhandledErrorSink sink);
void showUnhandledError(const qor::VbError &e);

} // namespace sorvin
