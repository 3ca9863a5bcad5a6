#include "CordaneFixture.h"

#include "frmLNS.h"

#include "forms/Dialogs.h"
#include "lns/ObjectServer.h"
#include "runtime/App.h"

#include <QApplication>
#include <QDir>

namespace cordanetest {

namespace {
void app()
{
    static int argc = 1;
    static char name[] = "Cordane_tests";
    static char *argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals go first at exit.
    static QApplication *instance = new QApplication(argc, argv);
    (void)instance;
}
} // namespace

void CordaneFixture::SetUp()
{
    app();
    ASSERT_TRUE(dir.isValid());
    demo = cordanesupport::createDemo(dir.filePath("demo.qlns"), QStringLiteral(CORDANE_SOURCE_DIR "/Cordane.xif"));
    model = demo.model.get();
    ASSERT_TRUE(cordanesupport::openSession(QStringLiteral(CORDANE_SOURCE_DIR "/Cordane.ini")));
    plugIn().gSplScr = splash;
    setMainDialog(&dialog);
    setErrorHandler([this](int32_t, const VbError &e, const QString &, const QString &) {
        reported.push_back(e.number());
        reportedTexts.push_back(e.description());
        return answer;
    });
}

void CordaneFixture::TearDown()
{
    setErrorHandler({});
    setMainDialog(nullptr);
    cordanesupport::closeSession();
}

int64_t CordaneFixture::cpId(const QString &name)
{
    for (const auto &o : model->deviceObjects(demo.deviceId))
        for (const auto &c : model->cps(o.id))
            if (c.name == name)
                return c.id;
    ADD_FAILURE() << "no CP " << name.toStdString();
    return 0;
}

void CordaneFixture::setDeviceRaw(const QString &name, const QByteArray &raw) { model->setCpRaw(cpId(name), raw, "test"); }

QByteArray CordaneFixture::deviceRaw(const QString &name) { return model->cp(cpId(name)).raw; }

QStringList CordaneFixture::journal(const QString &kind, int64_t after)
{
    QStringList out;
    for (const auto &row : model->journalRows(after))
        if (row.kind == kind)
            out << row.object.section('/', -1) + " " + row.detail;
    return out;
}

QStringList CordaneFixture::splashProgress() const
{
    return splash->setsOf("QorSplashProgressBarValue").replaceInStrings("QorSplashProgressBarValue=", "");
}

void DialogFixture::SetUp()
{
    CordaneFixture::SetUp();
    setMainDialog(nullptr);
    lns::ObjectServer::keepObservationLogs(true);
    QApplication::setQuitOnLastWindowClosed(false);
    const QString folder = dir.filePath("program");
    QDir().mkpath(folder);
    App::setPath(folder);
    dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::installDialogs(dialogs);
    clock = std::make_unique<rt::ScopedManualClock>();
    frmMain().setLeftButtonProbe([] { return true; });
}

void DialogFixture::TearDown()
{
    if (frmMainLoaded()) {
        frmMain().setChangedFlag(false);
        frmMain().unload();
    }
    clock.reset();
    forms::installDialogs(nullptr);
    App::reset();
    CordaneFixture::TearDown();
}

frmMain_Form &DialogFixture::display()
{
    frmMain().Display();
    return frmMain();
}

void DialogFixture::enter(int16_t i, const QString &text)
{
    box(i).setText(text);
    hooks().TextBox_LostFocus(i);
}

int64_t DialogFixture::lampNvId()
{
    for (const auto &o : model->deviceObjects(demo.deviceId))
        for (const auto &n : model->nvs(o.id))
            if (n.name == "nvoLampValue")
                return n.id;
    ADD_FAILURE() << "no lamp network variable";
    return 0;
}

QStringList DialogFixture::messages() const
{
    QStringList out;
    for (const auto &d : dialogs->shown())
        if (d.kind == "MsgBox")
            out << QString(d.text).replace("\r\n", "|");
    return out;
}

} // namespace cordanetest
