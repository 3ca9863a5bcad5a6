#include "SessionFixture.h"
#include "TestStrings.h"

#include "M_PlugIn.h"

#include "automation/ClassRegistry.h"
#include "forms/FontObject.h"
#include "runtime/App.h"

#include "Qor_IniFil.h"
#include "Qor_LcaDvt.h"

#include <QCoreApplication>
#include <QFile>

namespace fwtest {

void SessionFixture::SetUp()
{
    ShellFixture::SetUp();
    QFile strings(dir.filePath("res/strings.txt"));
    ASSERT_TRUE(strings.open(QIODevice::Append));
    strings.write(testStrings("session.txt"));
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
