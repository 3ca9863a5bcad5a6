#include "ShellFixture.h"

#include "Qor_FilUtl.h"
#include "Qor_StrUtl.h"
#include "Qor_WinUtl.h"

#include "automation/ClassRegistry.h"
#include "forms/Form.h"
#include "forms/Forms.h"
#include "runtime/App.h"

#include <QDir>
#include <QFile>

namespace fwtest {

namespace {
// The test plug-in's string table.
const char *const kStrings = R"(1000	&General
1001	General Control
1002	&Occupancy
1003	Occupancy Control
1004	&Clock
1005	Clock Control
1030	Default On
1350	Network :
1351	Subsystem :
1352	Device :
1353	Object :
1354	The Network Containing The Device
1355	The Subsystem Containing The Device
1356	Device Name
1357	LonMark-Objekt Name
1358	LonWorks® - Information
1359	Close
1370	&Parameters¦&Help
1371	&Retrieve Parameters¦&Send Parameters¦&Load from File¦S&ave to File¦&Print
1372	&Handbook And Help¦&Lonworks®-Info¦&About %1 ...
1373	Ad&vanced
1374	&OK¦Cancel¦&Apply¦Help
1402	%1 %2 % %3. The valid range is from %4 up to %5 %.¶¶%6 is set to %7 %.
1410	is too high¦is too low
1411	The value
1420	One or more values read are out of range !¶¶Please check the red marked values.
1425	The help file %1 could not be opened.
1426	The help viewer is not installed.
1428	Parameters have been changed !¶¶Do you want to retrieve the Parameters ?¦Parameters have been changed !¶¶Do you want to load a Parameter File ?¦Parameter have been changed !¶¶Do you want to quit the Plug-In ?
1507	Closing Server...
1515	Saving Parameters to File ...
1516	Loading Parameters from File ...
1517	Finished !
1520	This Parameterset is not valid for this PlugIn.
1521	The Version of this Paramterset does not match ¶¶with the current Version of your PlugIn.
1522	Disc Error : 
1600	Load Parameters from File¦Save Parameters to File
1601	Data (*.dat)|*.dat|All (*.*)|*.*
)";
} // namespace

void ShellFixture::SetUp()
{
    FrameworkFixture::SetUp();
    QApplication::setQuitOnLastWindowClosed(false);
    const QString root = dir.filePath("res");
    QDir().mkpath(root);
    QFile strings(root + "/strings.txt");
    ASSERT_TRUE(strings.open(QIODevice::WriteOnly));
    strings.write(kStrings);
    strings.close();
    programFolder = dir.filePath("program");
    QDir().mkpath(programFolder);
    App::setPath(programFolder);

    PlugInSettings settings = plugInSettings();
    settings.resourceRoot = root;
    settings.helpFile = "testor.html";
    settings.dialogWidth = 4500;
    settings.pageTags = QStringList{"1000/1001", "1002/1003", "1004/1005"};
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
    sessionLinks().showAbout = [this](int16_t type) { aboutShown << QString::number(type); };
    frmMain().setLeftButtonProbe([] { return true; });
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
    s.gStrUtl = createObject<Qor_StrUtl>("Qor_StringUtility.Qor_StrUtl");
    s.gWinUtl = createObject<Qor_WinUtl>("Qor_WindowsUtility.Qor_WinUtl");
    s.gFilUtl = createObject<Qor_FilUtl>("Qor_FileUtility.Qor_FilUtl");
}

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
