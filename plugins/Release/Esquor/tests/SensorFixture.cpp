#include "SensorFixture.h"

#include "MainDialogLink.h"
#include "frmLNS.h"

#include "forms/Dialogs.h"
#include "lns/ObjectServer.h"
#include "runtime/App.h"
#include "lns/NetworkDb.h"

#include <QApplication>
#include <QDir>

namespace esquortest {

namespace {
void app()
{
    static int argc = 1;
    static char name[] = "Esquor_tests";
    static char *argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals go first at the program's exit.
    static QApplication *instance = new QApplication(argc, argv);
    (void)instance;
    QApplication::setQuitOnLastWindowClosed(false);
}
} // namespace

void SensorFixture::SetUp()
{
    app();
    ASSERT_TRUE(dir.isValid());
    network = esquorsupport::createSensorNetwork(dir.filePath("demo.qlns"), QStringLiteral(ESQUOR_SOURCE_DIR));
    model = network.model.get();
    const QString programFolder = dir.filePath("program");
    QDir().mkpath(programFolder);
    App::setPath(programFolder);
    dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::installDialogs(dialogs);
    clock = std::make_unique<rt::ScopedManualClock>();
    setErrorHandler([this](int32_t, const VbError &e, const QString &, const QString &) {
        reported.push_back(e.number());
        return answer;
    });
}

void SensorFixture::TearDown()
{
    if (frmMainLoaded()) {
        frmMain().setChangedFlag(false);
        frmMain().unload();
    }
    setErrorHandler({});
    clock.reset();
    forms::installDialogs(nullptr);
    App::reset();
    esquorsupport::closeSensorSession();
}

void SensorFixture::open(const QString &device)
{
    deviceName = device;
    ASSERT_TRUE(esquorsupport::openSensorSession(QStringLiteral(ESQUOR_SOURCE_DIR "/Esquor.ini"), device));
    plugIn().gSplScr = splash;
    frmMain().setLeftButtonProbe([] { return true; });
}

frmMain_Form &SensorFixture::display()
{
    frmMain().Display();
    return frmMain();
}

int64_t SensorFixture::sensorId() const
{
    using namespace esquorsupport;
    const QStringList order{kSiteSensor, kCompactSensor, kReflectionSensor};
    return network.deviceIds.at(size_t(order.indexOf(deviceName)));
}

lns::CpRow SensorFixture::cp(const QString &name)
{
    for (const auto &o : model->deviceObjects(sensorId()))
        for (const auto &c : model->cps(o.id))
            if (c.name == name)
                return c;
    ADD_FAILURE() << "no CP " << name.toStdString();
    return {};
}

int64_t SensorFixture::nvId(const QString &name)
{
    for (const auto &o : model->deviceObjects(sensorId()))
        for (const auto &n : model->nvs(o.id))
            if (n.name == name)
                return n.id;
    ADD_FAILURE() << "no NV " << name.toStdString();
    return 0;
}

QStringList SensorFixture::writesSince(int64_t from)
{
    QStringList out;
    for (const auto &row : model->journalRows(from))
        out << row.kind + ' ' + row.object.section('/', -1) + ' ' + row.detail;
    return out;
}

int64_t SensorFixture::lastJournalId()
{
    const auto rows = model->journalRows();
    return rows.empty() ? 0 : rows.back().id;
}

QStringList SensorFixture::messages() const
{
    QStringList out;
    for (const auto &d : dialogs->shown())
        if (d.kind == "MsgBox")
            out << QString(d.text).replace("\r\n", "|");
    return out;
}

} // namespace esquortest
