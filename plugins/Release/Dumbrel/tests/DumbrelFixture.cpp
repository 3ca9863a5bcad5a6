#include "DumbrelFixture.h"

#include "forms/Dialogs.h"
#include "runtime/App.h"

#include <QApplication>
#include <QDir>

namespace dumbreltest {

namespace {
void app()
{
    static int argc = 1;
    static char name[] = "Dumbrel_tests";
    static char *argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals go first at exit.
    static QApplication *instance = new QApplication(argc, argv);
    (void)instance;
}

QString objectName(int n) { return n <= kChannelCount ? QStringLiteral("IrChannel%1").arg(n) : QStringLiteral("IrPreset"); }
} // namespace

void DumbrelFixture::SetUp()
{
    app();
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
    QApplication::setQuitOnLastWindowClosed(false);
    const QString programFolder = dir.filePath("program");
    QDir().mkpath(programFolder);
    App::setPath(programFolder);
    dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::installDialogs(dialogs);
    clock = std::make_unique<rt::ScopedManualClock>();
}

void DumbrelFixture::TearDown()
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

QStringList DumbrelFixture::messages() const
{
    QStringList out;
    for (const auto &d : dialogs->shown())
        if (d.kind == "MsgBox")
            out << QString(d.text).replace("\r\n", "|");
    return out;
}

QStringList DumbrelFixture::splashProgress() const
{
    return splash->setsOf("QorSplashProgressBarValue").replaceInStrings("QorSplashProgressBarValue=", "");
}

} // namespace dumbreltest
