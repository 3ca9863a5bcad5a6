#include "UnhandledError.h"

#include "runtime/App.h"

#include <QMessageBox>

namespace sorvin {

namespace {
UnhandledErrorSink &sink()
{
    static UnhandledErrorSink s;
    return s;
}
} // namespace

QString unhandledErrorText(const qor::VbError &e)
{
    return QStringLiteral("Run-time error '%1':\n\n%2").arg(e.number()).arg(e.description());
}

void setUnhandledErrorSink(UnhandledErrorSink s) { sink() = std::move(s); }

void showUnhandledError(const qor::VbError &e)
{
    const QString title = qor::App::title();
    const QString text = unhandledErrorText(e);
    if (sink()) {
        sink()(title, text);
        return;
    }
    QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
}

} // namespace sorvin
