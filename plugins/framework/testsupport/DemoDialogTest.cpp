/*
 * Runs a plug-in's session and main dialog inside the test process and drives them as a user or
 * the network would. The session fixture builds the demo network, opens the session on its first
 * device and then attaches the splash, the progress dialog and the error handler; the dialog
 * fixture adds the program folder, hooks, scripted messages and clock on top. Teardown goes the
 * other way, dialog first and session last. Much of this sits in state shared by the whole
 * process, so each setup needs its teardown before the next one starts.
 */
#include "DemoDialogTest.h"

#include "LightControllerFlows.h"
#include "SessionState.h"
#include "frmLNS.h"

#include "automation/ErrorFrame.h"
#include "forms/Dialogs.h"
#include "forms/Labels.h"
#include "forms/TabStrip.h"
#include "forms/UserInput.h"
#include "lns/ObjectServer.h"
#include "runtime/App.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

namespace plugintest {

using namespace qor;
using namespace qor::framework;

void testApplication()
{
    // QApplication keeps a reference to argc and the argv pointer, so these must live as long as
    // the application does.
    static int argc = 1;
    static char name[] = "plugin_tests";
    static char *argv[] = {name, nullptr};
    // Never destroyed: at the program's exit Qt's own globals go first, and an application
    // destroyed after them crashes on what events left behind (the mouse's pointing device). A
    // fixture may have made its own first.
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

QStringList messageTexts(const forms::ScriptedDialogs &dialogs)
{
    QStringList out;
    // Other kinds of dialog are passed over. The text is copied first because replace works in
    // place, and "a\r\nb" comes out as "a|b".
    for (const auto &d : dialogs.shown())
        if (d.kind == QLatin1String("MsgBox"))
            out << QString(d.text).replace(QLatin1String("\r\n"), QLatin1String("|"));
    return out;
}

void DemoSessionTest::SetUp()
{
    testApplication();
    ASSERT_TRUE(dir.isValid());
    network = createDemoNetwork(dir.filePath(QStringLiteral("demo.qlns")), {m_plugIn.device}, m_plugIn.system);
    model = network.model.get();
    deviceId = network.deviceIds.front();
    if (m_plugIn.clearRecord)
        m_plugIn.clearRecord();
    // A failure here ends SetUp and the test body is skipped, but TearDown still runs and clears
    // up what was opened.
    ASSERT_TRUE(openDemoSession(m_plugIn.settings, m_plugIn.iniPath, m_plugIn.device));
    // openDemoSession begins by resetting the plug-in state, so the splash can only be put there
    // afterwards.
    plugIn().gSplScr = splash;
    setMainDialog(&dialog);
    // The handler captures the fixture, so TearDown must take it out again. It reads answer at
    // each error, which lets a test change the reply halfway through.
    setErrorHandler([this](int32_t, const VbError &e, const QString &, const QString &) {
        reported.push_back(e.number());
        reportedTexts.push_back(e.description());
        return answer;
    });
}

void DemoSessionTest::TearDown()
{
    setErrorHandler({});
    setMainDialog(nullptr);
    closeDemoSession(m_plugIn.releaseCps);
}

// TearDown and SetUp are virtual, so in a dialog test this closes and prepares the dialog as well.
// The network is released before its file is removed, because SetUp creates the new one at the
// same path. The recorded errors start empty, while answer and the dialog's progress values carry
// over.
void DemoSessionTest::reopen(DemoPlugIn plugIn)
{
    TearDown();
    network = {};
    model = nullptr;
    QFile::remove(dir.filePath(QStringLiteral("demo.qlns")));
    m_plugIn = std::move(plugIn);
    splash = std::make_shared<RecordingSplash>();
    reported.clear();
    reportedTexts.clear();
    SetUp();
}

void DemoSessionTest::refuse(const QString &kind, int64_t objectId, const QString &member, const QString &access, int times)
{
    model->addFault(lns::FaultRow{0, kind, objectId, member, access, 70, times});
}

lns::CpRow DemoSessionTest::deviceCp(const QString &name) { return plugintest::deviceCp(*model, deviceId, name); }

void DemoSessionTest::setDeviceRaw(const QString &name, const QByteArray &raw)
{
    model->setCpRaw(deviceCp(name).id, raw, QStringLiteral("test"));
}

int64_t DemoSessionTest::deviceNvId(const QString &name) { return deviceNv(*model, deviceId, name).id; }

QStringList DemoSessionTest::journal(const QString &kind, int64_t after)
{
    QStringList out;
    // Only the part of the object's path after the last slash is kept: "A/B/C" with the detail "x"
    // gives "C x".
    for (const auto &row : model->journalRows(after))
        if (row.kind == kind)
            out << row.object.section(u'/', -1) + u' ' + row.detail;
    return out;
}

QStringList DemoSessionTest::journalKinds(const QString &kind)
{
    QStringList out;
    for (const auto &row : model->journalRows())
        if (row.kind == kind)
            out << row.detail;
    return out;
}

// Taken before an action and passed to journal(), this limits the result to the rows the action
// wrote. An empty journal gives 0, which is also the default there.
int64_t DemoSessionTest::lastJournalId()
{
    const auto rows = model->journalRows();
    return rows.empty() ? 0 : rows.back().id;
}

QStringList DemoSessionTest::splashProgress() const
{
    return splash->setsOf("QorSplashProgressBarValue").replaceInStrings("QorSplashProgressBarValue=", "");
}

void DemoDialogTest::SetUp()
{
    // The session comes first, since opening it resets the state that prepareDialog fills below.
    DemoSessionTest::SetUp();
    lns::ObjectServer::keepObservationLogs(true);
    // Without this, closing one test's dialog could make the application quit, and later tests
    // share that application.
    QApplication::setQuitOnLastWindowClosed(false);
    programFolder = dir.filePath(QStringLiteral("program"));
    QDir().mkpath(programFolder);
    App::setPath(programFolder);

    // The hooks function must be set: calling an empty one throws, whereas clearRecord and
    // releaseCps may be left out.
    prepareDialog(demoPlugIn().hooks());
    dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::installDialogs(dialogs);
    clock = std::make_unique<rt::ScopedManualClock>();
    frmMain().setLeftButtonProbe([] { return true; });
}

void DemoDialogTest::TearDown()
{
    // A test may have closed the dialog itself, in which case there is nothing to unload.
    if (frmMainLoaded()) {
        frmMain().setChangedFlag(false);
        frmMain().setEnabled(true);
        // Closing runs EndApp, which ends the session the fixture opened.
        frmMain().unload();
    }
    // Released only after the unload, so that a message or pause during closing still meets the
    // scripted dialogs and the manual clock.
    clock.reset();
    forms::installDialogs(nullptr);
    App::reset();
    DemoSessionTest::TearDown();
}

frmMain_Form &DemoDialogTest::display()
{
    frmMain().Display();
    return frmMain();
}

void DemoDialogTest::lampUpdate(int32_t tag)
{
    // The cast is to a reference, so a program whose hooks are not a light controller's gets
    // std::bad_cast here.
    dynamic_cast<LightControllerHooks &>(hooks()).lns_OnNetworkVariableUpdate(tag);
}

forms::CheckBox &DemoDialogTest::check(int16_t i) { return frmMain().ctl<forms::CheckBox>(QStringLiteral("CheckBox"), i); }

forms::OptionButton &DemoDialogTest::option(int16_t i)
{
    return frmMain().ctl<forms::OptionButton>(QStringLiteral("OptionButton"), i);
}

QStringList DemoDialogTest::messages() const { return messageTexts(*dialogs); }

void DemoDialogTest::typeAndLeave(int16_t i, const QString &typed, const QString &message, const QString &shown)
{
    dialogs->clear();
    box(i).setText(typed);
    hooks().TextBox_LostFocus(i);
    // The whole list is compared, so a second message fails the check just as a wrong one does.
    EXPECT_EQ(messages(), message.isEmpty() ? QStringList{} : QStringList{message}) << "box " << i;
    EXPECT_EQ(box(i).text(), shown) << "box " << i;
    EXPECT_NE(box(i).foreColor(), 255) << "box " << i << " is still red";
    if (!message.isEmpty()) {
        EXPECT_EQ(dialogs->last().title, frmMain().caption());
        EXPECT_EQ(dialogs->last().icon, 48);
    }
}

QStringList DemoDialogTest::serverLog(qsizetype from) const
{
    // A test can note the log's length before an action and pass it as from to see only the
    // entries added since.
    auto &server = dynamic_cast<lns::ObjectServer &>(*frmLNS().lns());
    return server.observationLog().mid(from);
}

std::vector<bool> DemoDialogTest::showEachPage(const QStringList &pageNames)
{
    frmMain_Form &form = frmMain();
    auto setAdvanced = [&](bool on) {
        mainDialogValues().gAdvancedMode = VbBool::fromBool(on);
        hooks().ShowAdvancedFrames();
    };
    // Pages count from 0 and tabs from 1, hence the + 1. Both pictures of a page are taken with
    // the same tab selected, so a difference comes from the mode alone.
    auto picture = [&](int page) {
        form.tbs().select(page + 1);
        return form.window()->grab().toImage();
    };
    std::vector<bool> changed;
    for (int page = 0; page < pageNames.size(); ++page) {
        setAdvanced(false);
        const QImage basic = picture(page);
        EXPECT_EQ(form.currentPage(), page);
        EXPECT_EQ(form.fraTabStrip(int16_t(page)).left(), 200);
        setAdvanced(true);
        changed.push_back(picture(page) != basic);
        form.screenshot(QStringLiteral("page%1-%2").arg(page + 1).arg(pageNames[page]));
    }
    return changed;
}

void DemoDialogTest::clickEachTab(const QStringList &pageNames, float activeLeft)
{
    frmMain_Form &form = frmMain();
    // Three names give tabs 3, 2, 1 and so pages 2, 1, 0. After each click all pages are checked,
    // so one that failed to move away is noticed too.
    for (int16_t tab = int16_t(pageNames.size()); tab >= 1; --tab) {
        SCOPED_TRACE(pageNames[tab - 1].toStdString());
        forms::UserInput::click(form.tbs(), QString::number(tab));
        const int16_t page = int16_t(tab - 1);
        EXPECT_EQ(form.currentPage(), page);
        for (int16_t other = 0; other < int16_t(pageNames.size()); ++other)
            EXPECT_EQ(form.fraTabStrip(other).left(), other == page ? activeLeft : -20000) << "page " << other;
        form.screenshot(QStringLiteral("page%1-%2").arg(tab).arg(pageNames[page]));
    }
}

} // namespace plugintest
