// The second revision's start-up with recording splash and about windows: the order of their
// settings, what an automation start leaves alone, and which ends of the install window register.
#include "RealErrorManager.h"
#include "RecordingAbout.h"
#include "SessionFixture.h"

#include "Application.h"
#include "M_PlugIn.h"
#include "StartUp.h"
#include "StartUpRev2.h"

#include "automation/ClassRegistry.h"
#include "automation/ScopeGuard.h"
#include "forms/FontObject.h"
#include "runtime/App.h"
#include "system/Registry.h"

using namespace fwtest;

namespace {
// Creating the class by name gives `object` until the stand-in goes; then the library's own class
// is back.
class StandIn {
public:
    // The member order matters: m_name is declared first, so the name is already in it when
    // factory(m_name) looks up the current factory. That lookup comes before the body replaces the
    // entry, so m_real holds what was registered until now.
    StandIn(QString name, std::shared_ptr<AutomationObject> object)
        : m_name(std::move(name)), m_real(ClassRegistry::instance().factory(m_name))
    {
        // The lambda keeps its own shared pointer and gives out the same object at each creation,
        // so a test can read from its own pointer what the start-up did to the window.
        ClassRegistry::instance().registerClass(m_name, [object] { return object; });
    }
    // Two of these for the same name must nest, since each puts back the factory it found.
    ~StandIn() { ClassRegistry::instance().registerClass(m_name, m_real); }

private:
    QString m_name;
    ClassRegistry::Factory m_real;
};

// Cuts each entry at its first "=", so "QorAboutFormType=1" becomes "QorAboutFormType", while an
// entry without one, such as "QorSplashShow", stays whole. Order and repeats are kept.
QStringList names(const QStringList &calls)
{
    QStringList out;
    for (const QString &c : calls)
        out << c.section('=', 0, 0);
    return out;
}
} // namespace

// Some cases call the second revision's procedures directly, on the windows already held in the
// plug-in's state. Others run a whole start through Main, which creates its windows by class name,
// so those cases register a StandIn for each window they watch.
class Rev2StartUpTest : public SessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        registryFile = dir.filePath("registry.reg");
        qputenv("QOR_REGISTRY_FILE", registryFile.toLocal8Bit());
        // Starts from the settings the base class installed and changes only the start-up revision
        // and the splash layout. The 4440 and 1530 come back as the progress bar's left and top
        // positions in the InitApp case.
        PlugInSettings settings = plugInSettings();
        settings.startUp = StartUpRevision::Second;
        settings.splash = SplashLayout::secondRevision(4440, 1530);
        installPlugIn(settings);
        App::setVersion(2, 13, 7);
        // The border starts at 0, so the 1 that ShowAbout puts is a change that the text box's own
        // log shows.
        textBox->defineProperty(1, "BorderStyle", Variant(int16_t(0)));
        about->QorAboutInfoTextBox(textBox);
        about->calls.clear();
        plugIn().gAbtWin = about;
    }
    void TearDown() override
    {
        qunsetenv("QOR_REGISTRY_FILE");
        SessionFixture::TearDown();
    }
    // Reads the file anew at each call; without the key the optional is empty and the answer
    // false.
    bool registered() const
    {
        return sys::Registry(registryFile).readTree("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\VarnelTestor").has_value();
    }
    std::shared_ptr<RecordingAbout> about = std::make_shared<RecordingAbout>();
    std::shared_ptr<ScriptObject> textBox = std::make_shared<ScriptObject>("TextBox");
    QString registryFile;
};

TEST_F(Rev2StartUpTest, InitAppSetsTheSplashInTheOrderOfItsTableWithoutABackColour)
{
    rev2::InitApp(VbFalse);
    // The whole list is compared, so a missing, extra or misplaced call fails.
    // QorSplashLicense3Text is expected twice: among the first texts and again after the progress
    // bar's values.
    const QStringList expected{"QorSplashCompanyText=", "QorSplashCopyrightText=", "QorSplashLicense1Text=",
                               "QorSplashLicense2Text=", "QorSplashLicense3Text=", "QorSplashProductText=",
                               "QorSplashPicture=<object>", "QorSplashProgressBarVisible=False", "QorSplashVersionColor=0",
                               "QorSplashVersionText=", "QorSplashProgressBarLeftPos=4440", "QorSplashProgressBarTopPos=1530",
                               "QorSplashProgressBarWidth=2980", "QorSplashProgressBarHeight=235",
                               "QorSplashProgressBarBackColor=6710886", "QorSplashProgressBarBarColor=16777215",
                               "QorSplashProgressBarMin=0", "QorSplashProgressBarMax=100", "QorSplashProgressBarValue=70",
                               // 20: the product font's size, set on the font object itself
                               "QorSplashLicense3Text=", "QorSplashBorderWidth=0", "QorSplashLicense3Left=4440",
                               "QorSplashLicense3Top=1260", "QorSplashLicense3Color=16777215", "QorSplashLabelFont=<object>",
                               "QorSplashShow"};
    EXPECT_EQ(splash->calls, expected);
    // A change made on a font object leaves no entry in the window's calls, so size and weight are
    // read back from the fonts.
    EXPECT_EQ(plugIn().gSplScr->QorSplashProductFont()->get("Size").toSingle(), 36.0f);
    EXPECT_TRUE(plugIn().gSplScr->QorSplashLabelFont()->get("Bold").toBool().isTrue());
    // Of the about window InitApp sets just the two pictures; the other settings wait for
    // ShowAbout.
    EXPECT_EQ(about->calls, QStringList({"QorAboutCompanyLogo=<object>", "QorAboutProductPicture=<object>"}));
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(plugIn().gManufacturerName, "Testor Works");
    EXPECT_TRUE(plugIn().gMainWindowAllowed.isTrue());
    EXPECT_TRUE(plugIn().gDeviceFound.isTrue() == false);
    EXPECT_NE(plugIn().gObjectServer, nullptr);
}

TEST_F(Rev2StartUpTest, TheVersionTextIsMajorDotMinorWithoutPadding)
{
    // The version is set before each InitApp because that call builds gVersion. Major 1 and minor
    // 5 must give "1.5", not "1.05", and a minor of 0 still appears, as in "1.0".
    for (const auto &[major, minor, text] : {std::tuple{2, 13, "2.13"}, std::tuple{1, 5, "1.5"}, std::tuple{1, 0, "1.0"}}) {
        App::setVersion(int16_t(major), int16_t(minor), 0);
        rev2::InitApp(VbFalse);
        EXPECT_EQ(plugIn().gVersion, text);
    }
}

TEST_F(Rev2StartUpTest, ShowAboutSetsTheWindowInTheOrderOfItsTableWithTheRawCaption)
{
    // Plays the user: the hook leaves a result while the window shows, and ShowAbout reads it
    // afterwards, hence QorAboutShow before QorAboutResult at the end of the list.
    about->show = [&] { about->result = QorAboutResultRegistry; };
    EXPECT_EQ(rev2::ShowAbout(QorAboutFormTypeInstall), QorAboutResultRegistry);
    const QStringList expected{"QorAboutIcon", "QorAboutCompanyLogo", "QorAboutProductPicture", "QorAboutCaption",
                               "QorAboutCenter", "QorAboutCompanyName", "QorAboutCompanyStreet", "QorAboutCompanyTown",
                               "QorAboutCompanyCountry", "QorAboutCompanyTelephone", "QorAboutCompanyFax", "QorAboutCompanyURL",
                               // 13: the info text box's border, set on the text box itself
                               "QorAboutCompanyInfo", "QorAboutInternetEmailTitel", "QorAboutInternetEmail",
                               "QorAboutInternetWWWTitel", "QorAboutInternetWWW", "QorAboutProductInfo",
                               "QorAboutProductCopyright", "QorAboutProductText", "QorAboutRegistryButtonCaption",
                               "QorAboutExitButtonCaption", "QorAboutCompanyTab", "QorAboutProductTab", "QorAboutFormType",
                               "QorAboutShow", "QorAboutResult"};
    EXPECT_EQ(names(about->calls), expected);
    // String 901 exactly as stored: its part separator and line-break mark stay.
    EXPECT_TRUE(about->calls.contains(QString::fromUtf8("QorAboutCaption=Test Device¦Kind¶")));
    // 2.13 and build 7 come from App::setVersion(2, 13, 7) in SetUp. InitApp has not run here, and
    // the "1.2" that SessionFixture puts in gVersion does not appear.
    EXPECT_TRUE(about->calls.contains("QorAboutProductInfo=Test Controller PlugIn Version 2.13 (Build 7) for LNS/LCA for Windows"));
    EXPECT_TRUE(about->calls.contains("QorAboutFormType=1"));
    EXPECT_EQ(textBox->log(), QStringList({"put BorderStyle=1"}));
}

TEST_F(Rev2StartUpTest, AShowThatFailedIsNeverTheRegistrationRequest)
{
    // The window reads 0 (Registry) until it was shown once; a failed show must not read it, also
    // when the failure is answered with "next statement".
    about->failure = 5;
    // "Next" is the harder answer: it carries on after the failed show, where the result would be
    // read. Both revisions must give Exit for both answers.
    for (int a : {int(ErrorAnswer::Next), int(ErrorAnswer::Leave)}) {
        answer = a;
        EXPECT_EQ(rev2::ShowAbout(QorAboutFormTypeInstall), QorAboutResultExit) << "answer " << a;
        EXPECT_EQ(ShowAbout(QorAboutFormTypeInstall), QorAboutResultExit) << "first revision, answer " << a;
    }
}

TEST_F(Rev2StartUpTest, AnAutomationStartTouchesNeitherWindowUntilApplicationIsCreated)
{
    auto newSplash = std::make_shared<RecordingSplash>();
    // InitApp sets properties on the fonts themselves, so the window needs font objects before the
    // start. The calls are cleared afterwards, so the count below covers the start-up alone.
    newSplash->QorSplashProductFont(forms::FontObject::create());
    newSplash->QorSplashLabelFont(forms::FontObject::create());
    newSplash->calls.clear();
    StandIn splashClass("Qor_SplashScreen.Qor_SplScr", newSplash);
    StandIn aboutClass("Qor_AboutWindow.Qor_AbtWin", about);
    // SessionFixture marked the session as prepared; a fresh lifecycle makes this start do the
    // preparation itself.
    plugIn().lifecycle = {};
    App::setStartMode(StartMode::Automation);
    Main();
    EXPECT_TRUE(newSplash->calls.isEmpty()) << newSplash->calls.join(' ').toStdString();
    EXPECT_TRUE(about->calls.isEmpty()) << about->calls.join(' ').toStdString();

    auto app = std::make_shared<Application>();
    // The same 26 calls as in the InitApp case's list: creating the Application runs the
    // preparation that Main left out.
    EXPECT_EQ(newSplash->calls.size(), 26);
    EXPECT_EQ(newSplash->calls.last(), "QorSplashShow");
    EXPECT_FALSE(newSplash->calls.contains("QorSplashBackColor=3118848"));
    EXPECT_EQ(about->calls, QStringList({"QorAboutCompanyLogo=<object>", "QorAboutProductPicture=<object>"}));
    // Each case here that runs Main empties both hooks at its end, so that nothing from its start
    // reaches the next case.
    setErrorHandler({});
    setTraceHook({});
}

TEST_F(Rev2StartUpTest, StartedByHandOnlyTheRegistrationButtonRegisters)
{
    // Each row gives what the user does while the window shows, the error the show fails with (0
    // for none) and whether the registry key must exist afterwards.
    const struct {
        const char *what;
        std::function<void(RecordingAbout &)> user;
        int32_t failure;
        bool registers;
    } cases[] = {
        {"the registration button", [](RecordingAbout &w) { w.result = QorAboutResultRegistry; }, 0, true},
        {"the exit button or the close box", [](RecordingAbout &) {}, 0, false},
        {"a window that failed to show", [](RecordingAbout &) {}, 5, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The first row registers; without this removal its key would still be there for the next
        // rows, which expect none.
        QFile::remove(registryFile);
        auto handStartAbout = std::make_shared<RecordingAbout>();
        handStartAbout->QorAboutInfoTextBox(textBox);
        // Captures by reference, which is enough because Main runs within this iteration. A copy
        // of the shared pointer would make the window own itself and never be freed.
        handStartAbout->show = [&] { c.user(*handStartAbout); };
        handStartAbout->failure = c.failure;
        StandIn aboutClass("Qor_AboutWindow.Qor_AbtWin", handStartAbout);
        resetPlugIn();
        plugIn().gObjectServer = frmLNS().lns();
        App::setStartMode(StartMode::Standalone);
        {
            // The program's own error manager, whose dialog the user leaves.
            ErrorDialogUser user;
            Main();
        }
        EXPECT_TRUE(handStartAbout->calls.contains("QorAboutFormType=1"));
        EXPECT_EQ(registered(), c.registers);
        // The session ends in all three rows, whether or not it registered.
        EXPECT_TRUE(plugIn().lifecycle.ended);
    }
    setErrorHandler({});
    setTraceHook({});
}

TEST_F(Rev2StartUpTest, AProgramsOwnAboutWindowStandsInForItsRevisionsAndTheRestStays)
{
    // Static, so that the lambda below can fill it without a capture. It outlives the case and is
    // therefore cleared first.
    static QList<int32_t> ownShown;
    ownShown.clear();
    PlugInSettings settings = plugInSettings();
    // The settings outlast the case: the next one starts from the revision's procedures.
    ScopeGuard revisionsAgain([settings] { installPlugIn(settings); });
    // The guard above has already copied the settings, so this procedure is in the installed
    // settings only until the case ends.
    settings.ownStartUp.ShowAbout = [](int32_t formType) {
        ownShown << formType;
        return int32_t(QorAboutResultRegistry);
    };
    installPlugIn(settings);
    QFile::remove(registryFile);
    auto handStartSplash = std::make_shared<RecordingSplash>();
    handStartSplash->QorSplashProductFont(forms::FontObject::create());
    handStartSplash->QorSplashLabelFont(forms::FontObject::create());
    handStartSplash->calls.clear();
    StandIn splashClass("Qor_SplashScreen.Qor_SplScr", handStartSplash);
    StandIn aboutClass("Qor_AboutWindow.Qor_AbtWin", about);
    resetPlugIn();
    plugIn().gObjectServer = frmLNS().lns();
    App::setStartMode(StartMode::Standalone);
    // Goes through the installed procedures, so the revision's Main meets the program's own
    // ShowAbout. It must be called exactly once, with form type 1, the install window.
    startUpProcedures().Main();
    EXPECT_EQ(ownShown, QList<int32_t>{1});
    EXPECT_FALSE(about->calls.contains("QorAboutFormType=1")) << "the revision's about window stays unused";
    EXPECT_TRUE(registered()) << "its result is the one Main follows";
    // The revision's InitApp prepared the splash window: no back colour of its own.
    EXPECT_TRUE(handStartSplash->calls.contains("QorSplashProductText=")) << handStartSplash->calls.join(' ').toStdString();
    EXPECT_FALSE(handStartSplash->calls.contains("QorSplashBackColor=3118848"));
    EXPECT_TRUE(plugIn().lifecycle.ended);
    setErrorHandler({});
    setTraceHook({});
}
