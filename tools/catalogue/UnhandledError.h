#pragma once
#include "automation/VbError.h"

#include <QString>

namespace sorvin {

// The message a program shows for a run-time error that no procedure handled, before it ends:
// "Run-time error '<number>':", an empty line and the description, under the program's title,
// in a critical message box through the forms layer's dialog seam.
QString unhandledErrorText(const qor::VbError &e);
void showUnhandledError(const qor::VbError &e);

} // namespace sorvin
