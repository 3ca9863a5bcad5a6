/*
 * Sets up the process-wide state for an in-process dialog test and takes it down again. Both steps
 * are explicit calls, as the destructor does not call remove().
 */
#include "DialogSeams.h"

#include "frmMain.h"

#include "forms/Dialogs.h"
#include "forms/ScriptedDialogs.h"
#include "lns/ObjectServer.h"
#include "runtime/App.h"
#include "runtime/Clock.h"

#include <QApplication>
#include <QDir>

namespace plugintest {

using namespace qor;

DialogSeams::DialogSeams() = default;
DialogSeams::~DialogSeams() = default;

void DialogSeams::install(const QString &programFolder)
{
    lns::ObjectServer::keepObservationLogs(true);
    QApplication::setQuitOnLastWindowClosed(false);
    QDir().mkpath(programFolder);
    App::setPath(programFolder);
    dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::installDialogs(dialogs);
    clock = std::make_unique<rt::ScopedManualClock>();
}

void DialogSeams::remove()
{
    // The form is unloaded first, while the scripted dialogs, the clock and the program path are
    // still in place for its closing code.
    if (framework::frmMainLoaded()) {
        framework::frmMain().setChangedFlag(false);
        framework::frmMain().unload();
    }
    clock.reset();
    forms::installDialogs(nullptr);
    dialogs.reset();
    App::reset();
}

} // namespace plugintest
