#include "HemlarFixture.h"

#include "frmLNS.h"

#include "forms/Dialogs.h"
#include "lns/ObjectServer.h"
#include "runtime/App.h"

#include <QApplication>
#include <QDir>

namespace hemlartest {

namespace {
void app()
{
    static int argc = 1;
    static char name[] = "Hemlar_tests";
    static char *argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals go first at exit.
    static QApplication *instance = new QApplication(argc, argv);
    (void)instance;
}
} // namespace

void HemlarFixture::SetUp()
{
    app();
    ASSERT_TRUE(dir.isValid());
    sensor = hemlarsupport::createDemoOccupancySensor(dir.filePath("demo.qlns"), QStringLiteral(HEMLAR_SOURCE_DIR "/Hemlar.xif"));
    model = sensor.model.get();
    deviceId = sensor.deviceIds.front();
    ASSERT_TRUE(hemlarsupport::openOccupancySession(QStringLiteral(HEMLAR_SOURCE_DIR "/Hemlar.ini")));
    plugIn().gSplScr = splash;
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

void HemlarFixture::TearDown()
{
    if (frmMainLoaded()) {
        frmMain().setChangedFlag(false);
        // Closing runs EndApp, which ends the session.
        frmMain().unload();
    }
    clock.reset();
    forms::installDialogs(nullptr);
    App::reset();
    setErrorHandler({});
    setMainDialog(nullptr);
    hemlarsupport::closeOccupancySession();
}

frmMain_Form &HemlarFixture::display()
{
    frmMain().Display();
    return frmMain();
}

lns::CpRow HemlarFixture::deviceCp(const QString &name)
{
    for (const auto &o : model->deviceObjects(deviceId))
        for (const auto &c : model->cps(o.id))
            if (c.name == name)
                return c;
    ADD_FAILURE() << "no CP " << name.toStdString();
    return {};
}

void HemlarFixture::setDeviceRaw(const QString &name, int32_t raw)
{
    const char bytes[] = {char((raw >> 8) & 0xFF), char(raw & 0xFF)};
    model->setCpRaw(deviceCp(name).id, QByteArray(bytes, 2), "test");
}

int32_t HemlarFixture::deviceRaw(const QString &name)
{
    const QByteArray raw = deviceCp(name).raw;
    return raw.size() == 2 ? (uint8_t(raw[0]) << 8) | uint8_t(raw[1]) : -1;
}

int64_t HemlarFixture::occupancyNvId()
{
    for (const auto &o : model->deviceObjects(deviceId))
        for (const auto &n : model->nvs(o.id))
            if (n.name == "nvoOccupancy")
                return n.id;
    ADD_FAILURE() << "no occupancy network variable";
    return 0;
}

QStringList HemlarFixture::journalKinds(const QString &kind)
{
    QStringList out;
    for (const auto &row : model->journalRows())
        if (row.kind == kind)
            out << row.detail;
    return out;
}

QStringList HemlarFixture::serverLog(qsizetype from) const
{
    return dynamic_cast<lns::ObjectServer &>(*frmLNS().lns()).observationLog().mid(from);
}

QStringList HemlarFixture::messages() const
{
    QStringList out;
    for (const auto &d : dialogs->shown())
        if (d.kind == "MsgBox")
            out << QString(d.text).replace("\r\n", "|");
    return out;
}

QStringList HemlarFixture::splashProgress() const
{
    return splash->setsOf("QorSplashProgressBarValue").replaceInStrings("QorSplashProgressBarValue=", "");
}

} // namespace hemlartest
