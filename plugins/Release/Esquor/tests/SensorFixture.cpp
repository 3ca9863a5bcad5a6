/*
 * Builds a light-sensor session for the tests and offers short ways to look into it. SetUp creates
 * the network and puts scripted dialogs, a manual clock and an error handler in place. A test then
 * calls open() for one sensor, whose name the lookups cp() and nvId() use to find the device.
 * TearDown takes the replacements away again and ends the session.
 */
#include "SensorFixture.h"

#include "DemoDialogTest.h"

#include "MainDialogLink.h"
#include "frmLNS.h"

#include "forms/Dialogs.h"
#include "lns/ObjectServer.h"
#include "runtime/App.h"
#include "lns/NetworkDb.h"

#include <QApplication>
#include <QDir>

namespace esquortest {

void SensorFixture::SetUp()
{
    plugintest::testApplication();
    QApplication::setQuitOnLastWindowClosed(false);
    ASSERT_TRUE(dir.isValid());
    network = esquorsupport::createSensorNetwork(dir.filePath("demo.qlns"), QStringLiteral(ESQUOR_SOURCE_DIR));
    model = network.model.get();
    const QString programFolder = dir.filePath("program");
    QDir().mkpath(programFolder);
    App::setPath(programFolder);
    dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::installDialogs(dialogs);
    clock = std::make_unique<rt::ScopedManualClock>();
    // The handler holds `this`, so TearDown must clear it. It reads `answer` at each error, which
    // lets a test change the reply after SetUp.
    setErrorHandler([this](int32_t, const VbError &e, const QString &, const QString &) {
        reported.push_back(e.number());
        return answer;
    });
}

void SensorFixture::TearDown()
{
    if (frmMainLoaded()) {
        // The form goes first, with no edits pending, while the error handler and scripted dialogs
        // are still in place.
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
    // The position in this list is the index into deviceIds, so the order must match the one in
    // which createSensorNetwork adds the devices: "Compact" gives 1.
    const QStringList order{kSiteSensor, kCompactSensor, kReflectionSensor};
    return network.deviceIds.at(size_t(order.indexOf(deviceName)));
}

lns::CpRow SensorFixture::cp(const QString &name) { return plugintest::deviceCp(*model, sensorId(), name); }

int64_t SensorFixture::nvId(const QString &name) { return plugintest::deviceNv(*model, sensorId(), name).id; }

QStringList SensorFixture::writesSince(int64_t from)
{
    QStringList out;
    // Only the part after the last slash of the object path is kept, giving rows such as "cp-write
    // MinDeltaLevel 0a".
    for (const auto &row : model->journalRows(from))
        out << row.kind + ' ' + row.object.section('/', -1) + ' ' + row.detail;
    return out;
}

int64_t SensorFixture::lastJournalId()
{
    const auto rows = model->journalRows();
    return rows.empty() ? 0 : rows.back().id;
}

QStringList SensorFixture::messages() const { return plugintest::messageTexts(*dialogs); }

} // namespace esquortest
