// Main in both start modes, and what InitApp and ShowAbout prepare.
#include "SessionFixture.h"

#include "M_PlugIn.h"

#include "automation/ClassRegistry.h"
#include "forms/Forms.h"
#include "forms/Toolbar.h"
#include "runtime/App.h"
#include "system/Registry.h"

#include "Qor_AbtWin.h"
#include "Qor_ErrMng.h"
#include "Qor_IniFil.h"

#include <QCoreApplication>
#include <QTimer>
#include <QToolButton>

using namespace fwtest;

// Runs Main and InitApp against a registry kept in a file of the test's folder, so that the
// written entry can be read back and the machine's own registry is left alone.
class StartUpTest : public SessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        registryFile = dir.filePath("registry.reg");
        qputenv("QOR_REGISTRY_FILE", registryFile.toLocal8Bit());
        // Installs the plug-in again with its own header name, which Main is expected to carry
        // into gParamFileHeader.
        PlugInSettings settings = plugInSettings();
        settings.headerName = "Varnel Testor";
        installPlugIn(settings);
    }
    void TearDown() override
    {
        // The variable belongs to the whole process, so it would otherwise lead later tests to
        // this test's file.
        qunsetenv("QOR_REGISTRY_FILE");
        SessionFixture::TearDown();
    }
    // Runs Main started by hand and closes the install window by its toolbar button 1 (Registry)
    // or 3 (Exit) once it is up; what the window showed as its product line comes back.
    QString startByHand(int32_t button)
    {
        App::setStartMode(StartMode::Standalone);
        QString productLine;
        // The poll reschedules itself and refers to local variables. That holds because Main
        // returns only after the window is closed, which the poll's click brings about.
        std::function<void()> poll = [&] {
            forms::Form *about = forms::Forms::find("frmAbout");
            if (about && about->visible()) {
                // Read before the click, since the click ends the session and its library objects
                // are released.
                productLine = plugIn().gAbtWin->QorAboutProductInfo();
                about->ctl<forms::Toolbar>("tbr").buttonWidget(button)->click();
                return;
            }
            QTimer::singleShot(10, poll);
        };
        // Queued before Main is called, because Main blocks in the window's event loop; the poll
        // runs from inside that loop.
        QTimer::singleShot(0, poll);
        Main();
        return productLine;
    }
    // Reads the file afresh on each call and is empty when no entry was written.
    std::optional<sys::RegKey> entry() const
    {
        return sys::Registry(registryFile).readTree("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\VarnelTestor");
    }
    QString registryFile;
};

TEST_F(StartUpTest, StartedForAHostMainPreparesTheLibrariesAndWaits)
{
    App::setStartMode(StartMode::Automation);
    Main();
    const M_PlugInState &s = plugIn();
    // The pointers are of different types; the double negation turns each into a bool so that one
    // list can hold them all.
    for (bool created : {!!s.gSplScr, !!s.gAbtWin, !!s.gErrMng, !!s.gFilUtl, !!s.gKbdUtl, !!s.gLcaReg, !!s.gLcaDvt, !!s.gStrUtl,
                         !!s.gIniFil, !!s.gWinUtl})
        EXPECT_TRUE(created);
    EXPECT_EQ(s.gLogFileName, "Testor.LOG");
    EXPECT_EQ(s.gErrMng->getQorErrLogFile(), "Testor.LOG");
    EXPECT_EQ(s.gErrMng->getQorErrProductName(), "Test Controller");
    EXPECT_EQ(s.gErrMng->getQorErrSupportHeader(), "Please call your local representative.");
    EXPECT_EQ(s.gErrMng->getQorErrAppRevision(), 1005);
    EXPECT_EQ(s.gIniFil->IniFilename(), programFolder + "/Testor.ini");
    EXPECT_EQ(s.gParamFileHeader.HeaderName, "Varnel Testor");
    EXPECT_EQ(s.gParamFileHeader.HeaderVersion, "1.0");
    forms::Form *splashWindow = forms::Forms::find("frmSplash");
    // Accepts both a splash window that was never created and one that is loaded but hidden.
    EXPECT_TRUE(!splashWindow || !splashWindow->visible()) << "nothing is shown before the host creates Application";
    EXPECT_FALSE(s.lifecycle.ended);
}

TEST_F(StartUpTest, StartedByHandTheRegistrationButtonWritesTheEntry)
{
    // The line joins the product name, the version 1.2 and the build 1005, the same number the
    // error manager gets as its revision.
    EXPECT_EQ(startByHand(1), "Test Controller PlugIn Version 1.2 (Build 1005) for LNS/LCA for Windows");
    const auto key = entry();
    ASSERT_TRUE(key.has_value());
    // The empty name asks for the key's default value, which holds the class name a host creates.
    EXPECT_EQ(key->value(QString())->data, "VarnelTestor.Application");
    EXPECT_EQ(key->value("Name")->data, "Testor Light Configuration");
    EXPECT_EQ(key->value("Version")->data, "1.2");
    EXPECT_EQ(key->value("Scope")->data, "4");
    EXPECT_TRUE(plugIn().lifecycle.ended);
    EXPECT_EQ(plugIn().gErrMng, nullptr);
}

// Leaving through Exit has to end the session just as registration does, but without leaving a key
// behind.
TEST_F(StartUpTest, StartedByHandTheExitButtonRegistersNothing)
{
    startByHand(3);
    EXPECT_FALSE(entry().has_value());
    EXPECT_TRUE(plugIn().lifecycle.ended);
}

TEST_F(StartUpTest, InitAppPreparesTheSplashWithItsStatusLine)
{
    // Main creates this object in a normal start. InitApp is called here alone, so the test has to
    // supply it.
    plugIn().gAbtWin = createObject<Qor_AbtWin>("Qor_AboutWindow.Qor_AbtWin");
    InitApp(VbFalse, VbTrue);
    // Calls are compared in order. These first 20 set up the window's looks and its progress bar,
    // and the bar stays invisible.
    const QStringList expected{"QorSplashBackColor=3118848", "QorSplashCompanyText=", "QorSplashCopyrightText=",
                               "QorSplashLicense1Text=", "QorSplashLicense2Text=", "QorSplashLicense3Text=",
                               "QorSplashProductText=", "QorSplashPicture=<object>", "QorSplashProgressBarVisible=False",
                               "QorSplashVersionColor=0", "QorSplashVersionText=", "QorSplashProgressBarLeftPos=3790",
                               "QorSplashProgressBarTopPos=5150", "QorSplashProgressBarWidth=2980",
                               "QorSplashProgressBarHeight=235", "QorSplashProgressBarBackColor=6710886",
                               "QorSplashProgressBarBarColor=16777215", "QorSplashProgressBarMin=0",
                               "QorSplashProgressBarMax=100", "QorSplashProgressBarValue=70"};
    EXPECT_EQ(splash->calls.mid(0, expected.size()), expected);
    // What remains is the status line, with QorSplashShow last, so the window appears only once
    // all its properties are set.
    EXPECT_EQ(splash->calls.mid(expected.size()),
              QStringList({"QorSplashLicense3Text=", "QorSplashBorderWidth=0"})
                  << "QorSplashLicense3Left=3790" << "QorSplashLicense3Top=4880" << "QorSplashLicense3Color=16777215"
                  << "QorSplashLabelFont=<object>" << "QorSplashShow");
    // The log records a font only as an object, so its size and weight are read from the library
    // object.
    EXPECT_EQ(plugIn().gSplScr->QorSplashProductFont()->get("Size").toSingle(), 36.0f);
    EXPECT_TRUE(plugIn().gSplScr->QorSplashLabelFont()->get("Bold").toBool().isTrue());
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(plugIn().gVersion, "1.2");
    EXPECT_EQ(plugIn().gManufacturerName, "Testor Works");
    EXPECT_TRUE(plugIn().gMainWindowAllowed.isTrue());
    EXPECT_NE(plugIn().gObjectServer, nullptr);
}
