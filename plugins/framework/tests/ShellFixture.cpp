/*
 * Builds a complete plug-in session around the main dialog for each test and takes it down again.
 * SetUp writes the string resources, installs settings that point to them, creates the utility
 * libraries and then replaces dialogs, clock and desktop opener with controlled ones. Tests open
 * the dialog through display() and read the message boxes through messages(). TearDown closes the
 * dialog first, while those replacements are still in place.
 */
#include "ShellFixture.h"
#include "SecondRevisionShell.h"
#include "TestStrings.h"

#include "Qor_FilUtl.h"
#include "Qor_KbdUtl.h"
#include "Qor_StrUtl.h"
#include "Qor_WinUtl.h"

#include "automation/ClassRegistry.h"
#include "forms/Form.h"
#include "forms/Forms.h"
#include "runtime/App.h"

#include <QDir>
#include <QFile>

namespace fwtest {

void ShellFixture::SetUp()
{
    FrameworkFixture::SetUp();
    // Otherwise Qt would quit the application once a test closes its last window.
    QApplication::setQuitOnLastWindowClosed(false);
    const QString root = dir.filePath("res");
    QDir().mkpath(root);
    QFile strings(root + "/strings.txt");
    ASSERT_TRUE(strings.open(QIODevice::WriteOnly));
    strings.write(testStrings("shell.txt"));
    strings.close();
    programFolder = dir.filePath("program");
    QDir().mkpath(programFolder);
    App::setPath(programFolder);

    PlugInSettings settings = plugInSettings();
    settings.resourceRoot = root;
    settings.helpFile = "testor.html";
    settings.shell.dialogWidth = 4500;
    settings.shell.pageTags = QStringList{"1000/1001", "1002/1003", "1004/1005"};
    installPlugIn(settings);

    createLibraries();
    M_PlugInState &s = plugIn();
    s.gToolTips = VbTrue;
    s.gParamFileHeader = {"Varnel Testor", "1.0"};
    mainDialogValues() = {};

    device = std::make_shared<TestDevice>();
    installMainDialogHooks(device);
    dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::installDialogs(dialogs);
    clock = std::make_unique<rt::ScopedManualClock>();
    openerScope = std::make_unique<sys::ScopedDesktopOpener>(opener);
    // Records the type instead of opening a window. The lambda holds this fixture's address, so
    // TearDown must clear the links.
    sessionLinks().showAbout = [this](int16_t type) { aboutShown << QString::number(type); };
    frmMain().setLeftButtonProbe([] { return true; });
}

void ShellFixture::useSecondRevisionShell()
{
    PlugInSettings settings = plugInSettings();
    // Only the shell rules change; the width of 4500 and the three page tags set in SetUp are
    // carried over.
    settings.shell = secondRevisionShell(settings.shell);
    installPlugIn(settings);
}

void ShellFixture::TearDown()
{
    closeDialog();
    if (auto *info = forms::Forms::find("frmLonWorksInfo"))
        info->unload();
    sessionLinks() = {};
    openerScope.reset();
    clock.reset();
    forms::installDialogs(nullptr);
    mainDialogValues() = {};
    App::reset();
    FrameworkFixture::TearDown();
    installMainDialogHooks(nullptr);
}

void ShellFixture::createLibraries()
{
    M_PlugInState &s = plugIn();
    s.lifecycle = {}; // a session of its own, as the next process of the plug-in would serve
    s.gStrUtl = createObject<Qor_StrUtl>("Qor_StringUtility.Qor_StrUtl");
    s.gWinUtl = createObject<Qor_WinUtl>("Qor_WindowsUtility.Qor_WinUtl");
    s.gFilUtl = createObject<Qor_FilUtl>("Qor_FileUtility.Qor_FilUtl");
    s.gKbdUtl = createObject<Qor_KbdUtl>("Qor_KeyboardUtility.Qor_KbdUtl");
}

// Both must hold: the dialog is unloaded and the string library, taken as the sign for the
// session's libraries, is released.
bool ShellFixture::sessionEnded() const { return !frmMainLoaded() && !plugIn().gStrUtl; }

frmMain_Form &ShellFixture::display()
{
    frmMain().Display();
    return frmMain();
}

void ShellFixture::closeDialog()
{
    if (!frmMainLoaded())
        return;
    // Cleared before the unload, so that edits a test left behind play no part in closing.
    frmMain().setChangedFlag(false);
    frmMain().unload();
}

QStringList ShellFixture::messages() const
{
    QStringList out;
    for (const auto &d : dialogs->shown())
        if (d.kind == "MsgBox")
            out << d.text;
    return out;
}

} // namespace fwtest
