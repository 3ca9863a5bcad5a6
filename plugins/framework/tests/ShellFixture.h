#pragma once
#include "FrameworkFixture.h"
#include "TestDevice.h"

#include "MainDialogHooks.h"
#include "SessionLinks.h"
#include "frmMain.h"

#include "forms/CommonDialog.h"
#include "forms/MenuBar.h"

#include "forms/Dialogs.h"
#include "forms/ScriptedDialogs.h"
#include "runtime/Clock.h"
#include "system/DesktopOpener.h"

#include <memory>

namespace fwtest {

// The test plug-in with its string table, device hooks and libraries, the scripted message seam,
// a manual clock (the one-second pauses return at once) and a recording help viewer.
class ShellFixture : public FrameworkFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The shell's second-revision rules, with the test plug-in's dialog width and pages.
    void useSecondRevisionShell();
    // Loads frmMain and fills it through Display, as the command handling does.
    frmMain_Form &display();
    // Closes frmMain without questions.
    void closeDialog();
    // The library objects the framework uses (EndApp releases them), for a new session.
    void createLibraries();
    // EndApp ran: the dialog is gone and the library objects are released.
    bool sessionEnded() const;
    // The message boxes shown so far.
    QStringList messages() const;

    std::shared_ptr<TestDevice> device;
    std::shared_ptr<forms::ScriptedDialogs> dialogs;
    std::unique_ptr<rt::ScopedManualClock> clock;
    sys::RecordingOpener opener;
    std::unique_ptr<sys::ScopedDesktopOpener> openerScope;
    QString programFolder;
    QStringList aboutShown;
};

} // namespace fwtest
