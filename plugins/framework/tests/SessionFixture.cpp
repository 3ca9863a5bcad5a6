#include "SessionFixture.h"

#include "M_PlugIn.h"

#include "automation/ClassRegistry.h"
#include "forms/FontObject.h"
#include "runtime/App.h"

#include "Qor_IniFil.h"
#include "Qor_LcaDvt.h"

#include <QCoreApplication>
#include <QFile>

namespace fwtest {

namespace {
// The texts of the start-up and the command handling, added to the shell's table.
const char *const kSessionStrings = R"(1444	The Plug-In was successfully registered.¦The Plug-In was in whole or in part¶¶not successfully registered for the Project.
1446	The transmitted Command Id is invalid !
1447	The Network could not be opened !¶¶Please close some LonWorks Applications (e.g. PlugIns) and try again.
1448	PlugIn INI File consitence error !¶¶Please reinstall the PlugIn.
1503	Analyzing Objectnames...
1504	Initializing Server...
1505	Opening Network "%1" ...
1506	Searching Device "%1"' ...
1513	Registering Plug-In 
1526	The INI-File does not exist :
1700	Please call your local representative.
1800	Testor Light Configuration
1801	Configuration Plug-In for the Testor
1802	Testor Works
1830	Test Controller PlugIn Version %1.%2 (Build %3) for LNS/LCA for Windows
1840	Register In Windows-Registry
1842	Quit PlugIn
)";
} // namespace

void SessionFixture::SetUp()
{
    ShellFixture::SetUp();
    QFile strings(dir.filePath("res/strings.txt"));
    ASSERT_TRUE(strings.open(QIODevice::Append));
    strings.write(kSessionStrings);
    strings.close();
    App::setTitle("Testor");
    App::setVersion(1, 2, 1005);
    M_PlugInState &s = plugIn();
    s.gIniFil = createObject<Qor_IniFil>("Qor_IniFile.Qor_IniFil");
    s.gIniFil->setIniFilename(programFolder + "/Testor.ini");
    s.gLcaDvt = createObject<Qor_LcaDvt>("Qor_LcaDevTemp.Qor_LcaDvt");
    // The splash window's fonts are objects of their own, as the real window hands them out.
    splash->QorSplashProductFont(forms::FontObject::create());
    splash->QorSplashLabelFont(forms::FontObject::create());
    splash->calls.clear();
    s.gSplScr = splash;
    s.gMainWindowAllowed = VbTrue;
    s.gVersion = "1.2";
    s.lifecycle.prepared = true;
    serverRef = s.gObjectServer;
    writeIni(kIni);
}

void SessionFixture::TearDown()
{
    if (!plugIn().lifecycle.ended)
        EndApp();
    ShellFixture::TearDown();
    // The windows the session closed are destroyed now, not by the application's destructor at exit.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SessionFixture::writeIni(const QByteArray &text)
{
    QFile f(programFolder + "/Testor.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

} // namespace fwtest
