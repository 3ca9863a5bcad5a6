/*
 * Leaves both the wording and the message box to the forms layer, passing the error on.
 */
#include "UnhandledError.h"

#include "forms/EventErrors.h"

namespace sorvin {

QString unhandledErrorText(const qor::VbError &e) { return qor::forms::runTimeErrorText(e); }

void showUnhandledError(const qor::VbError &e) { qor::forms::showRunTimeError(e); }

} // namespace sorvin
