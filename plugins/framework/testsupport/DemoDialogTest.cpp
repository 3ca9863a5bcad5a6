#include "DemoDialogTest.h"

#include "LightControllerFlows.h"
#include "SessionState.h"
#include "frmLNS.h"

#include "automation/ErrorFrame.h"
#include "forms/Dialogs.h"
#include "forms/TabStrip.h"
#include "lns/ObjectServer.h"
#include "runtime/App.h"

#include <QApplication>
#include <QDir>
#include <QImage>

namespace plugintest {

using namespace qor;
using namespace qor::framework;

namespace {
void app()
{
    static int argc = 1;
    static char name[] = "plugin_tests";
    static char *argv[] = {name, nullptr};
    // Never destroyed: at the program's exit Qt's own globals go first, and an application
    // destroyed after them crashes on what events left behind (the mouse's pointing device).
    static QApplication *instance = new QApplication(argc, argv);
    (void)instance;
}
} // namespace

void DemoSessionTest::SetUp()
{
    app();
    ASSERT_TRUE(dir.isValid());
    network = createDemoNetwork(dir.filePath(QStringLiteral("demo.qlns")), {m_plugIn.device}, QStringLiteral("Sys"));
    model = network.model.get();
    deviceId = network.deviceIds.front();
    if (m_plugIn.clearRecord)
        m_plugIn.clearRecord();
    ASSERT_TRUE(openDemoSession(m_plugIn.settings, m_plugIn.iniPath, m_plugIn.device));
    plugIn().gSplScr = splash;
    setMainDialog(&dialog);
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

lns::CpRow DemoSessionTest::deviceCp(const QString &name)
{
    for (const auto &o : model->deviceObjects(deviceId))
        for (const auto &c : model->cps(o.id))
            if (c.name == name)
                return c;
    ADD_FAILURE() << "no CP " << name.toStdString();
    return {};
}

void DemoSessionTest::setDeviceRaw(const QString &name, const QByteArray &raw)
{
    model->setCpRaw(deviceCp(name).id, raw, QStringLiteral("test"));
}

int64_t DemoSessionTest::deviceNvId(const QString &name)
{
    for (const auto &o : model->deviceObjects(deviceId))
        for (const auto &n : model->nvs(o.id))
            if (n.name == name)
                return n.id;
    ADD_FAILURE() << "no network variable " << name.toStdString();
    return 0;
}

QStringList DemoSessionTest::journal(const QString &kind, int64_t after)
{
    QStringList out;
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
    DemoSessionTest::SetUp();
    lns::ObjectServer::keepObservationLogs(true);
    QApplication::setQuitOnLastWindowClosed(false);
    programFolder = dir.filePath(QStringLiteral("program"));
    QDir().mkpath(programFolder);
    App::setPath(programFolder);

    prepareDialog(demoPlugIn().hooks());
    dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::installDialogs(dialogs);
    clock = std::make_unique<rt::ScopedManualClock>();
    frmMain().setLeftButtonProbe([] { return true; });
}

void DemoDialogTest::TearDown()
{
    if (frmMainLoaded()) {
        frmMain().setChangedFlag(false);
        // Closing runs EndApp, which ends the session the fixture opened.
        frmMain().unload();
    }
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
    dynamic_cast<LightControllerHooks &>(hooks()).lns_OnNetworkVariableUpdate(tag);
}

forms::CheckBox &DemoDialogTest::check(int16_t i) { return frmMain().ctl<forms::CheckBox>(QStringLiteral("CheckBox"), i); }

forms::OptionButton &DemoDialogTest::option(int16_t i)
{
    return frmMain().ctl<forms::OptionButton>(QStringLiteral("OptionButton"), i);
}

QStringList DemoDialogTest::messages() const
{
    QStringList out;
    for (const auto &d : dialogs->shown())
        if (d.kind == QLatin1String("MsgBox"))
            out << QString(d.text).replace(QLatin1String("\r\n"), QLatin1String("|"));
    return out;
}

QStringList DemoDialogTest::serverLog(qsizetype from) const
{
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

} // namespace plugintest
