#pragma once
#include "forms/ScriptedDialogs.h"
#include "runtime/Clock.h"

#include <QString>
#include <QStringList>
#include <memory>

// What the in-process tests of a device dialog need around the dialog: the program folder in a
// place of the test's own, the message and file dialogs scripted, and a manual clock. At its end
// a dialog the test left open is closed as the close box closes it, without the question about
// changes (closing runs EndApp), and all of it is undone.
namespace plugintest {

class DialogTestScope {
public:
    explicit DialogTestScope(const QString &programFolder);
    ~DialogTestScope();
    DialogTestScope(const DialogTestScope &) = delete;
    DialogTestScope &operator=(const DialogTestScope &) = delete;

    qor::forms::ScriptedDialogs &dialogs() { return *m_dialogs; }
    // The texts of the message boxes shown so far, line breaks as "|".
    QStringList messages() const;

private:
    std::shared_ptr<qor::forms::ScriptedDialogs> m_dialogs;
    std::unique_ptr<qor::rt::ScopedManualClock> m_clock;
};

} // namespace plugintest
