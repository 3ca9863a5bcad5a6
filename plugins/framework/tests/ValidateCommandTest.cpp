// Every way a command of the host can end: what the user is told, how the splash window moves,
// the flags left for the host's later property calls, and what stays open in the LNS stand-in.
#include "SessionFixture.h"

#include "DialogFlags.h"
#include "M_PlugIn.h"
#include "Rev2TestDevice.h"

#include "automation/ClassRegistry.h"
#include "forms/Forms.h"

#include "Qor_IniFil.h"

#include <QFile>

using namespace fwtest;

namespace {
// Only the start of the message; the test appends the path of the INI file, which is known at run
// time.
const QString kNoIni = "The INI-File does not exist :\r\n\r\n";
const QString kNotRegistered = "The Plug-In was in whole or in part\r\n\r\nnot successfully registered for the Project.";
const QString kNetwork = "The Network could not be opened !\r\n\r\nPlease close some LonWorks Applications (e.g. PlugIns) and try again.";
const QString kIniMismatch = "PlugIn INI File consitence error !\r\n\r\nPlease reinstall the PlugIn.";

// One row of the table: the command as the host sends it, the INI file it meets, the last message
// expected, and the state left behind. The icon and title count only when a message is expected.
struct Outcome {
    const char *what;
    int32_t command;
    int16_t classId;
    const char *objectName;
    QByteArray ini;  // empty: no INI file
    QString message; // "" for none, "*" for the missing INI file's message
    int icon;
    const char *title;
    bool allowed, fatal, found, sessionEnded;
};
} // namespace

class ValidateCommandTest : public SessionFixture {
protected:
    void run(int32_t command, int16_t classId, QString objectName) { ValidateCommand(command, classId, objectName); }
    // Reduces the recorded splash calls to those the user would notice and shortens their names:
    // QorSplashProgressBarValue=20 becomes ProgressBarValue=20, and QorSplashHide becomes Hide.
    // Everything after the first equals sign is kept, so a text may contain further ones.
    QStringList progress() const
    {
        QStringList out;
        for (const QString &c : splash->calls)
            if (c.startsWith("QorSplashProgressBarValue=") || c.startsWith("QorSplashLicense3Text=") || c == "QorSplashHide"
                || c.startsWith("QorSplashProgressBarVisible=") || c == "QorSplashShow")
                out << c.section('=', 0, 0).remove("QorSplash") + (c.contains('=') ? "=" + c.section('=', 1) : QString());
        return out;
    }
};

// The template has neither a name nor a file, and no registration section follows, so command 50
// finds nothing to register.
const QByteArray kNoEntries = "[Device Templates 1.0]\nDeviceTemplate_1=80:00:0C:50:3C:03:04:1A\n";
// Complete in form, but its XIF file cannot be imported, so command 50 fails later than with the
// entries left out.
const QByteArray kMissingTemplate = "[Device Templates 1.0]\nDeviceTemplate_1=80:00:0C:50:3C:03:04:99,Lamp,broken.xif\n"
                                    "[LNS Registration 1.0 :DeviceTemplate_1]\nLNS_Reg_1=1\n";
// A class or command that is not supported leaves the main window disallowed but is not fatal. For
// command 13 a failure with the INI file, network, device or object sets the fatal flag, while the
// failures of command 50 leave it clear. DialogShown is the one row whose session stays open, and
// its name carries the prefixed form of the parts.
const Outcome kOutcomes[] = {
    {"IniFileMissing", 13, 28, "Net/Sys/Floor/Dev1/Actuator", {}, "*", 16, "Testor", true, true, false, true},
    {"Class27", 13, 27, "Net/Sys/Floor/Dev1/Actuator", SessionFixture::kIni, "ClassID ( 27) not supported !", 48, "Test Controller", false, false, false, true},
    {"Command7", 7, 28, "Net/Sys/Floor/Dev1/Actuator", SessionFixture::kIni, "The transmitted Command Id is invalid !", 48, "Test Controller", false, false, false, true},
    {"NetworkNotFound", 13, 28, "Other/Sys/Floor/Dev1/Actuator", SessionFixture::kIni, kNetwork, 16, "Test Controller", true, true, false, true},
    {"DeviceNotInTheSubsystem", 13, 28, "Net/Sys/Floor/Dev9/Actuator", SessionFixture::kIni, kIniMismatch, 16, "Test Controller", true, true, false, true},
    {"ObjectNotRegistered", 13, 28, "Net/Sys/Floor/Dev1/Sensor", SessionFixture::kIni, kIniMismatch, 16, "Test Controller", true, true, false, true},
    {"DialogShown", 13, 28, "N:Net/S:Sys/SS:Floor/D:Dev1/L:Actuator", SessionFixture::kIni, "", 0, "", true, false, true, false},
    {"Command50WithoutEntries", 50, 0, "Net", kNoEntries, kNotRegistered, 16, "Test Controller", true, false, false, true},
    {"Command50Succeeding", 50, 0, "Net", SessionFixture::kIni, "", 0, "", true, false, false, true},
    {"Command50WithAFailingImport", 50, 0, "Net", kMissingTemplate, kNotRegistered, 16, "Test Controller", true, false, false, true},
    {"Command50WithoutNetwork", 50, 0, "Other", SessionFixture::kIni, kNotRegistered, 16, "Test Controller", true, false, false, true},
};

// Joins the session fixture with the table, so every row runs in a session of its own.
class CommandOutcome : public ValidateCommandTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(CommandOutcome, TellsTheUserAndLeavesTheFlagsForTheHost)
{
    const Outcome &o = GetParam();
    // Creates an empty file: it exists, so the failure comes from importing it and not from
    // looking for it.
    QFile(programFolder + "/broken.xif").open(QIODevice::WriteOnly); // an XIF file that cannot be imported
    // An empty array means that no file may be there, so an existing one is removed.
    if (o.ini.isEmpty())
        QFile::remove(programFolder + "/Testor.ini");
    else
        writeIni(o.ini);
    run(o.command, o.classId, o.objectName);

    const QStringList shown = messages();
    if (o.message.isEmpty()) {
        EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
    } else {
        // A failing import shows the template library's own message first.
        ASSERT_FALSE(shown.isEmpty());
        const QString expected = o.message == QString("*") ? kNoIni + programFolder + "/Testor.ini" : o.message;
        EXPECT_EQ(shown.last(), expected);
        EXPECT_EQ(dialogs->shown().back().icon, o.icon);
        EXPECT_EQ(dialogs->shown().back().title, QString(o.title));
    }
    const M_PlugInState &s = plugIn();
    EXPECT_EQ(s.gMainWindowAllowed.isTrue(), o.allowed);
    EXPECT_EQ(s.gFatalError.isTrue(), o.fatal);
    EXPECT_EQ(s.gDeviceFound.isTrue(), o.found);
    EXPECT_EQ(s.lifecycle.ended, o.sessionEnded);
    EXPECT_TRUE(reported.empty()) << (reported.empty() ? "" : reported[0].description.toStdString());
    if (o.sessionEnded) {
        // Nothing of the session is left: no window, no LNS object, no server.
        EXPECT_FALSE(splash->calls.filter("QorSplashHide").isEmpty());
        // serverRef does not keep the server alive, so this shows that nothing else holds on to it
        // either.
        EXPECT_TRUE(serverRef.expired());
        EXPECT_EQ(s.gNetwork, nullptr);
        EXPECT_FALSE(frmMainLoaded());
    } else {
        // The one open outcome: the dialog is up, it was filled exactly once, and the template is
        // kept for the work that follows.
        EXPECT_TRUE(frmMain().visible());
        EXPECT_EQ(device->log.filter("Display").size(), 1);
        EXPECT_NE(s.gDeviceTemplate, nullptr);
        EXPECT_TRUE(s.lifecycle.dialogFilled);
    }
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryOutcome, CommandOutcome, ::testing::ValuesIn(kOutcomes),
                         [](const auto &info) { return std::string(info.param.what); });

// Compares the whole sequence, so an additional, lost or reordered status fails the test. The bar
// ends at 50 because the dialog takes over from there and hides the window.
TEST_F(ValidateCommandTest, Command13MovesTheSplashThroughItsSteps)
{
    run(13, 28, "Net/Sys/Floor/Dev1/Actuator");
    EXPECT_EQ(progress(), QStringList({"ProgressBarValue=2", "ProgressBarValue=10", "ProgressBarVisible=True",
                                       "License3Text=Analyzing Objectnames...", "ProgressBarValue=20",
                                       "License3Text=Initializing Server...", "ProgressBarValue=30",
                                       "License3Text=Opening Network \"Net\" ...", "ProgressBarValue=40",
                                       "License3Text=Searching Device \"Dev1\"' ...", "ProgressBarValue=50",
                                       "Hide"})); // by the device's Display
}

TEST_F(ValidateCommandTest, AMismatchClosesTheServerBeforeTelling)
{
    run(13, 28, "Net/Sys/Floor/Dev9/Actuator");
    const QStringList p = progress();
    // indexOf gives -1 when the status never came; the check below stops the test then, before
    // that index is used.
    const qsizetype closing = p.indexOf("License3Text=Closing Server...");
    ASSERT_GE(closing, 0) << p.join('|').toStdString();
    // Taken up to the end of the calls, so this also shows that no further status follows the
    // closing one.
    EXPECT_EQ(p.mid(closing), QStringList({"License3Text=Closing Server...", "Hide", "Hide"}));
}

TEST_F(ValidateCommandTest, Command50ShowsTheRegistrationStatusWithoutBarAndRegisters)
{
    run(50, 0, "Net");
    // The bar is switched off before the window is shown, so it does not appear even briefly.
    EXPECT_EQ(progress().mid(0, 4), QStringList({"ProgressBarValue=2", "License3Text=Registering Plug-In ", "ProgressBarVisible=False", "Show"}));
    int64_t actuator = 0;
    // Leaves the id of the last object of the last template, under which the registration is then
    // looked up.
    for (const auto &t : model->templates(systemId))
        for (const auto &o : model->templateObjects(t.id))
            actuator = o.id;
    const auto app = model->findComponentApp(actuator, "Testor Light Configuration");
    ASSERT_TRUE(app.has_value());
}

// An error raised inside ValidateCommand has to be reported once under its own number, and still
// run the full ending: splash hidden, fatal flag set, server and network released.
TEST_F(ValidateCommandTest, AReportedFailureEndsTheSessionInsteadOfLeavingItOpen)
{
    // An unknown subsystem leaves no device collection: the INI check meets "object required".
    // A seventh name part is a subscript out of range.
    const struct {
        const char *objectName;
        int32_t number;
    } cases[] = {{"Net/Sys/Cellar/Dev1/Actuator", 91}, {"a/b/c/d/e/f/g", 9}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.objectName);
        // The first case uses the session from SetUp, recognised by its address. Later ones need a
        // new session, because the case before ended it and released its objects.
        if (&c != cases) {
            // A fresh session for the next case.
            reported.clear();
            // The ended flag would otherwise still be set from the previous case, and the check
            // below would prove nothing.
            plugIn().lifecycle = {};
            plugIn().gFatalError = VbFalse;
            createLibraries();
            plugIn().gIniFil = createObject<Qor_IniFil>("Qor_IniFile.Qor_IniFil");
            plugIn().gIniFil->setIniFilename(programFolder + "/Testor.ini");
            plugIn().gSplScr = splash;
            plugIn().gObjectServer = frmLNS().lns();
            // Has to follow the new server; the old reference has expired and would pass the later
            // check whatever happened.
            serverRef = plugIn().gObjectServer;
        }
        run(13, 28, c.objectName);
        // Stops here when nothing was reported, since the next lines read the first entry.
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].number, c.number);
        EXPECT_EQ(reported[0].module, "M_PlugIn");
        EXPECT_EQ(reported[0].procedure, "ValidateCommand");
        EXPECT_EQ(splash->calls.filter("QorSplashHide").size() >= 1, true);
        EXPECT_TRUE(plugIn().gFatalError.isTrue());
        EXPECT_TRUE(plugIn().lifecycle.ended);
        EXPECT_TRUE(serverRef.expired());
        EXPECT_EQ(plugIn().gNetwork, nullptr);
    }
}

TEST_F(ValidateCommandTest, ADisplayLeftBeforeItShowedTheDialogEndsTheSession)
{
    // The INI file lists none of the device's CPs: both bindings are reported, the read of an
    // unbound CP fails into Display's own handling, and Display is left with the dialog unshown.
    auto rev2Device = std::make_shared<Rev2TestDevice>();
    // Replaces the fixture's device before the command runs, as ValidateCommand reaches Display
    // through the installed hooks.
    installMainDialogHooks(rev2Device);
    run(13, 28, "Net/Sys/Floor/Dev1/Actuator");
    std::vector<QString> procedures;
    for (const auto &r : reported)
        procedures.push_back(r.procedure);
    // The order tells the story: two bindings fail, and only then does the read inside Display.
    EXPECT_EQ(procedures, std::vector<QString>({"FetchCp", "FetchCp", "Display"}));
    // Display did not get as far as showing the dialog, so the ending itself has to take the
    // splash window away.
    EXPECT_EQ(splash->calls.last(), "QorSplashHide");
    EXPECT_TRUE(gDisplayBusy.isTrue() == false);
    EXPECT_TRUE(plugIn().lifecycle.ended);
    EXPECT_FALSE(plugIn().lifecycle.dialogFilled);
    // An unloaded dialog passes as well as an invisible one. The loaded check comes first, so the
    // form is asked only when it exists.
    EXPECT_FALSE(frmMainLoaded() && frmMain().visible());
    EXPECT_TRUE(serverRef.expired());
}
