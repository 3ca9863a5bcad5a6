#include "DumbrelFixture.h"

#include "OffscreenApp.h"

namespace dumbreltest {

namespace {
QString objectName(int n) { return n <= kChannelCount ? QStringLiteral("IrChannel%1").arg(n) : QStringLiteral("IrPreset"); }
} // namespace

void DumbrelFixture::SetUp()
{
    offscreenApp();
    ASSERT_TRUE(dir.isValid());
    receiver = dumbrelsupport::createDemoReceiver(dir.filePath("demo.qlns"), QStringLiteral(DUMBREL_SOURCE_DIR "/Dumbrel.xif"));
    model = receiver.model.get();
    deviceId = receiver.deviceIds.front();
    ASSERT_TRUE(dumbrelsupport::openReceiverSession(QStringLiteral(DUMBREL_SOURCE_DIR "/Dumbrel.ini")));
    plugIn().gSplScr = splash;
    setErrorHandler([this](int32_t, const VbError &e, const QString &, const QString &) {
        reported.push_back(e.number());
        return answer;
    });
    scope = std::make_unique<plugintest::DialogTestScope>(dir.filePath("program"));
    dialogs = &scope->dialogs();
}

void DumbrelFixture::TearDown()
{
    scope.reset();
    setErrorHandler({});
    setMainDialog(nullptr);
    dumbrelsupport::closeReceiverSession();
}

frmMain_Form &DumbrelFixture::display()
{
    frmMain().Display();
    return frmMain();
}

lns::CpRow DumbrelFixture::deviceCp(int channel, const QString &name)
{
    for (const auto &o : model->deviceObjects(deviceId))
        if (o.name == objectName(channel))
            for (const auto &c : model->cps(o.id))
                if (c.name == name)
                    return c;
    ADD_FAILURE() << "no CP " << name.toStdString() << " of channel " << channel;
    return {};
}

int64_t DumbrelFixture::commandNvId(int n)
{
    for (const auto &o : model->deviceObjects(deviceId))
        if (o.name == objectName(n))
            for (const auto &v : model->nvs(o.id))
                return v.id;
    ADD_FAILURE() << "no command NV of object " << n;
    return 0;
}

QStringList DumbrelFixture::splashProgress() const
{
    return splash->setsOf("QorSplashProgressBarValue").replaceInStrings("QorSplashProgressBarValue=", "");
}

} // namespace dumbreltest
