#include "GorvathFixture.h"

#include "frmLNS.h"

#include "forms/Buttons.h"
#include "forms/Dialogs.h"
#include "forms/ListView.h"
#include "lns/ObjectServer.h"
#include "runtime/App.h"

#include <QApplication>
#include <QDir>

namespace gorvathtest {

namespace {
void app()
{
    static int argc = 1;
    static char name[] = "Gorvath_tests";
    static char *argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals go first at exit.
    static QApplication *instance = new QApplication(argc, argv);
    (void)instance;
}

QString blockName(int button) { return QStringLiteral("PushButton%1").arg(button + 1); }
} // namespace

void GorvathFixture::open(const QString &iniPath)
{
    app();
    ASSERT_TRUE(dir.isValid());
    network = gorvathsupport::createDemoPushButton(dir.filePath("demo.qlns"), QStringLiteral(GORVATH_SOURCE_DIR "/Gorvath.xif"));
    model = network.model.get();
    deviceId = network.deviceIds.front();
    ASSERT_TRUE(gorvathsupport::openPushButtonSession(iniPath));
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

void GorvathFixture::TearDown()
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
    gorvathsupport::closePushButtonSession();
}

frmMain_Form &GorvathFixture::display()
{
    frmMain().Display();
    return frmMain();
}

forms::CheckBox &GorvathFixture::toggle(int16_t i) { return frmMain().ctl<forms::CheckBox>("ctrCheckBox", i); }

QStringList GorvathFixture::row(int i) const
{
    const auto &r = gButtonRow()[size_t(i)];
    return r ? QStringList{r->subItem(2), r->subItem(3)} : QStringList{};
}

lns::CpRow GorvathFixture::deviceCp(int button, const QString &name)
{
    for (const auto &o : model->deviceObjects(deviceId))
        if (o.name == blockName(button))
            for (const auto &c : model->cps(o.id))
                if (c.name == name)
                    return c;
    ADD_FAILURE() << "no CP " << name.toStdString();
    return {};
}

int64_t GorvathFixture::commandNvId(int button)
{
    for (const auto &o : model->deviceObjects(deviceId))
        if (o.name == blockName(button))
            for (const auto &n : model->nvs(o.id))
                if (n.name.startsWith("nvoSetting"))
                    return n.id;
    ADD_FAILURE() << "no command NV";
    return 0;
}

void GorvathFixture::setDeviceValues(const std::array<int32_t, 6> &raw)
{
    for (int n = 0; n < 6; ++n) {
        const int button = n / 3;
        const Cp c = Cp(n % 3);
        QByteArray bytes;
        if (c != ToggleSwitch)
            bytes.append(char(raw[size_t(n)] >> 8));
        bytes.append(char(raw[size_t(n)] & 0xFF));
        setDeviceRaw(button, cpName(c), bytes);
    }
}

QStringList GorvathFixture::cpWrites(qint64 from)
{
    QStringList out;
    for (const auto &row : model->journalRows(from))
        if (row.kind == "cp-write")
            out << row.object.section('/', 2) + ' ' + row.detail;
    return out;
}

QStringList GorvathFixture::journalKinds(const QString &kind)
{
    QStringList out;
    for (const auto &row : model->journalRows())
        if (row.kind == kind)
            out << row.detail;
    return out;
}

QStringList GorvathFixture::messages() const
{
    QStringList out;
    for (const auto &d : dialogs->shown())
        if (d.kind == "MsgBox")
            out << QString(d.text).replace("\r\n", "|");
    return out;
}

QStringList GorvathFixture::splashProgress() const
{
    return splash->setsOf("QorSplashProgressBarValue").replaceInStrings("QorSplashProgressBarValue=", "");
}

} // namespace gorvathtest
