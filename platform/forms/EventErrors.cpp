#include "forms/EventErrors.h"

#include "forms/Dialogs.h"

#include <cstdio>

namespace qor::forms {

QString runTimeErrorText(const VbError &e)
{
    return QStringLiteral("Run-time error '%1':\n\n%2").arg(e.number()).arg(e.description());
}

void showRunTimeError(const VbError &e) { msgBox(runTimeErrorText(e), MsgBoxStyle::Critical); }

namespace {
void report(const VbError &e)
{
    // The report itself must not fail through Qt's event delivery: what cannot be shown is told.
    try {
        showRunTimeError(e);
    } catch (const std::exception &) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(applicationTitle()), qPrintable(runTimeErrorText(e)));
    }
}
} // namespace

void runQtEvent(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const VbError &e) {
        report(e);
    } catch (const std::exception &) {
        report(toVbError(std::current_exception()));
    }
}

} // namespace qor::forms
