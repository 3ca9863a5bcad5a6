#include "FennickFixture.h"

#include "frmLNS.h"

#include "forms/Dialogs.h"
#include "lns/ObjectServer.h"
#include "runtime/App.h"

#include <QApplication>
#include <QDir>

namespace fennicktest {

namespace {
void app()
{
    static int argc = 1;
    static char name[] = "Fennick_tests";
    static char *argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals go first at exit.
    static QApplication *instance = new QApplication(argc, argv);
    (void)instance;
}
} // namespace

void FennickFixture::open(Template kind, const QString &iniPath)
{
    if (model)
        close();
    app();
    ASSERT_TRUE(dir.isValid());
    const plugintest::DeviceDescription node = fennicksupport::nodeOf(kind, QStringLiteral(FENNICK_SOURCE_DIR));
    network = fennicksupport::createDemoNode(dir.filePath("demo.qlns"), node);
    model = network.model.get();
    deviceId = network.deviceIds.front();
    ASSERT_TRUE(fennicksupport::openNodeSession(iniPath, node));
    splash = std::make_shared<RecordingSplash>();
    plugIn().gSplScr = splash;
    reported.clear();
    setErrorHandler([this](int32_t, const VbError &e, const QString &, const QString &) {
        reported.push_back(e.number());
        return answer;
    });
    lns::ObjectServer::keepObservationLogs(true);
    QApplication::setQuitOnLastWindowClosed(false);
    const QString programFolder = dir.filePath("program");
    QDir().mkpath(programFolder);
    App::setPath(programFolder);
    dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::installDialogs(dialogs);
    clock = std::make_unique<rt::ScopedManualClock>();
}

void FennickFixture::close()
{
    if (frmMainLoaded()) {
        frmMain().setChangedFlag(false);
        frmMain().setEnabled(true);
        // Closing runs EndApp, which ends the session.
        frmMain().unload();
    }
    clock.reset();
    forms::installDialogs(nullptr);
    App::reset();
    setErrorHandler({});
    setMainDialog(nullptr);
    fennicksupport::closeNodeSession();
    network = {};
    model = nullptr;
    QFile::remove(dir.filePath("demo.qlns"));
}

frmMain_Form &FennickFixture::display()
{
    frmMain().Display();
    return frmMain();
}

lns::CpRow FennickFixture::deviceCp(const QString &name)
{
    for (const auto &o : model->deviceObjects(deviceId))
        for (const auto &c : model->cps(o.id))
            if (c.name == name)
                return c;
    ADD_FAILURE() << "no CP " << name.toStdString();
    return {};
}

int64_t FennickFixture::nvId(const QString &name)
{
    for (const auto &o : model->deviceObjects(deviceId))
        for (const auto &n : model->nvs(o.id))
            if (n.name == name)
                return n.id;
    ADD_FAILURE() << "no NV " << name.toStdString();
    return 0;
}

QStringList FennickFixture::cpWrites(qint64 from)
{
    QStringList out;
    for (const auto &row : model->journalRows(from))
        if (row.kind == "cp-write")
            out << row.object.section('/', -1) + ' ' + row.detail;
    return out;
}

QStringList FennickFixture::journalKinds(const QString &kind, qint64 from)
{
    QStringList out;
    for (const auto &row : model->journalRows(from))
        if (row.kind == kind)
            out << row.object.section('/', -1) + ' ' + row.detail;
    return out;
}

QStringList FennickFixture::messages() const
{
    QStringList out;
    for (const auto &d : dialogs->shown())
        if (d.kind == "MsgBox")
            out << QString(d.text).replace("\r\n", "|");
    return out;
}

QStringList FennickFixture::splashProgress() const
{
    return splash->setsOf("QorSplashProgressBarValue").replaceInStrings("QorSplashProgressBarValue=", "");
}

} // namespace fennicktest
