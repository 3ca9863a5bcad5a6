#include "UnhandledError.h"

#include "forms/Dialogs.h"

namespace sorvin {

QString unhandledErrorText(const qor::VbError &e)
{
    return QStringLiteral("Run-time error '%1':\n\n%2").arg(e.number()).arg(e.description());
}

void showUnhandledError(const qor::VbError &e)
{
    qor::forms::msgBox(unhandledErrorText(e), qor::forms::MsgBoxStyle::Critical);
}

} // namespace sorvin
