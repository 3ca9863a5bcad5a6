#include "BelrixFixture.h"

#include "OffscreenApp.h"
#include "frmLNS.h"

#include "lns/ObjectServer.h"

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
    seams.install(dir.filePath("program"));
}

void BelrixFixture::TearDown()
{
    seams.remove();
    setErrorHandler({});
    setMainDialog(nullptr);
    belrixsupport::closeSensorSession();
}

frmMain_Form &BelrixFixture::display()
{
    frmMain().Display();
    return frmMain();
}

lns::CpRow BelrixFixture::deviceCp(const QString &name) { return plugintest::deviceCp(*model, deviceId, name); }

int64_t BelrixFixture::temperatureNvId() { return plugintest::deviceNv(*model, deviceId, "nvoTemperature").id; }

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
