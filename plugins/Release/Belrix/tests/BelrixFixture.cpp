#include "BelrixFixture.h"

#include "OffscreenApp.h"
#include "frmLNS.h"

#include "forms/Dialogs.h"
#include "lns/ObjectServer.h"
#include "runtime/App.h"

#include <QApplication>
#include <QDir>

namespace belrixtest {

void BelrixFixture::SetUp()
{
    offscreenApp();
    ASSERT_TRUE(dir.isValid());
    sensor = belrixsupport::createDemoSensor(dir.filePath("demo.qlns"), QStringLiteral(BELRIX_SOURCE_DIR "/Belrix.xif"));
    model = sensor.model.get();
    deviceId = sensor.deviceIds.front();
    ASSERT_TRUE(belrixsupport::openSensorSession(QStringLiteral(BELRIX_SOURCE_DIR "/Belrix.ini")));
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

void BelrixFixture::TearDown()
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
    belrixsupport::closeSensorSession();
}

frmMain_Form &BelrixFixture::display()
{
    frmMain().Display();
    return frmMain();
}

lns::CpRow BelrixFixture::deviceCp(const QString &name)
{
    for (const auto &o : model->deviceObjects(deviceId))
        for (const auto &c : model->cps(o.id))
            if (c.name == name)
                return c;
    ADD_FAILURE() << "no CP " << name.toStdString();
    return {};
}

int64_t BelrixFixture::temperatureNvId()
{
    for (const auto &o : model->deviceObjects(deviceId))
        for (const auto &n : model->nvs(o.id))
            if (n.name == "nvoTemperature")
                return n.id;
    ADD_FAILURE() << "no temperature network variable";
    return 0;
}

QStringList BelrixFixture::journalKinds(const QString &kind)
{
    QStringList out;
    for (const auto &row : model->journalRows())
        if (row.kind == kind)
            out << row.detail;
    return out;
}

QStringList BelrixFixture::serverLog(qsizetype from) const
{
    return dynamic_cast<lns::ObjectServer &>(*frmLNS().lns()).observationLog().mid(from);
}

QStringList BelrixFixture::messages() const
{
    QStringList out;
    for (const auto &d : dialogs->shown())
        if (d.kind == "MsgBox")
            out << QString(d.text).replace("\r\n", "|");
    return out;
}

QStringList BelrixFixture::splashProgress() const
{
    return splash->setsOf("QorSplashProgressBarValue").replaceInStrings("QorSplashProgressBarValue=", "");
}

} // namespace belrixtest
