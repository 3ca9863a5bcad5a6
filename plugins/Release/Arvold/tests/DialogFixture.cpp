#include "DialogFixture.h"

#include "Qor_FilUtl.h"
#include "Qor_KbdUtl.h"
#include "Qor_WinUtl.h"

#include "DeviceHooks.h"

#include "forms/Dialogs.h"
#include "runtime/App.h"

#include <QDir>

namespace arvoldtest {

void DialogFixture::SetUp()
{
    ArvoldFixture::SetUp();
    QApplication::setQuitOnLastWindowClosed(false);
    programFolder = dir.filePath("program");
    QDir().mkpath(programFolder);
    App::setPath(programFolder);

    PlugInSettings settings = plugInSettings();
    settings.resourceRoot = QStringLiteral(":/Arvold");
    settings.helpFile = QStringLiteral("Arvold.html");
    settings.dialogWidth = 4500;
    settings.pageTags = QStringList{"1000/1001", "1002/1003", "1004/1005", "1006/1007", "1008/1009", "1010/1011"};
    installPlugIn(settings);

    M_PlugInState &s = plugIn();
    s.gWinUtl = createObject<Qor_WinUtl>("Qor_WindowsUtility.Qor_WinUtl");
    s.gFilUtl = createObject<Qor_FilUtl>("Qor_FileUtility.Qor_FilUtl");
    s.gKbdUtl = createObject<Qor_KbdUtl>("Qor_KeyboardUtility.Qor_KbdUtl");
    s.gToolTips = VbTrue;
    s.gDeviceFound = VbTrue;
    s.gParamFileHeader = {"Varnel Arvold", "1.0"};
    mainDialogValues() = {};
    installMainDialogHooks(std::make_shared<ArvoldDevice>());
    installDeviceHooks({&releaseCps});
    dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::installDialogs(dialogs);
    clock = std::make_unique<rt::ScopedManualClock>();
    frmMain().setLeftButtonProbe([] { return true; });
}

void DialogFixture::TearDown()
{
    if (frmMainLoaded()) {
        frmMain().setChangedFlag(false);
        // Closing runs EndApp, which ends the session the fixture opened.
        frmMain().unload();
    }
    clock.reset();
    forms::installDialogs(nullptr);
    mainDialogValues() = {};
    App::reset();
    ArvoldFixture::TearDown();
    installMainDialogHooks(nullptr);
    installDeviceHooks({});
}

frmMain_Form &DialogFixture::display()
{
    frmMain().Display();
    return frmMain();
}

QStringList DialogFixture::messages() const
{
    QStringList out;
    for (const auto &d : dialogs->shown())
        if (d.kind == "MsgBox")
            out << QString(d.text).replace("\r\n", "|");
    return out;
}

QStringList DialogFixture::serverLog(qsizetype from) const
{
    auto &server = dynamic_cast<lns::ObjectServer &>(*frmLNS().lns());
    return server.observationLog().mid(from);
}

} // namespace arvoldtest
