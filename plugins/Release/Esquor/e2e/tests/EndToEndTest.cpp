// Esquor end to end: the real network tool opens the real program's dialog on a light sensor of a
// demo network, and the tests read and drive the dialog through the remote way into its forms, as
// a user would, and look at what reached the network database through the network tool.
#include "PlugInEndToEnd.h"

#include "automation/ScopeGuard.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFileInfo>
#include <QJsonObject>
#include <QtEndian>
#include <csignal>

using namespace plugintest;
using namespace outproc_test;

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString kInterfaceMessage = QStringLiteral("Can not access the Interface.||(Interface already in use or not present.)");

// The demo sensor (demo/device.conf): the template with the reflection CP, conversion factor.
DeviceDescription demoSensor() { return readDeviceDescription(QStringLiteral(ESQUOR_DEMO_DEVICE)); }

// A sensor of the first template, without the reflection CP: site calibration, the reflection and
// the factory calibration in NVs 2 and 3, and no mode bracket around a send.
DeviceDescription siteSensor()
{
    DeviceDescription d = demoSensor();
    d.xif = QStringLiteral("Esquor.xif");
    d.templateName = QStringLiteral("Esquor Light Sensor");
    d.device = QStringLiteral("Light Sensor 2");
    d.cps.removeIf([](const auto &cp) { return cp.first == QLatin1String("ReflectionFactor"); });
    return d;
}

class EsquorEndToEnd : public PlugInEndToEnd {
protected:
    EsquorEndToEnd() : PlugInEndToEnd(demoSensor()) {}
    PlugInProcess &process() override { return *session; }

    // A demo network with `sensor` alone.
    void network(const DeviceDescription &sensor)
    {
        session = std::make_unique<PlugInProcess>(sensor);
        ASSERT_EQ(session->createDemoNetwork({sensor}), "");
    }
    void open(const DeviceDescription &sensor)
    {
        network(sensor);
        openDialog();
    }

    // The calibrations are typed in the advanced frame.
    void showAdvanced() { forms().click(kMain, "ActiveBar", -1, "MainAdvanced"); }
    QString lightLevel() { return forms().text(kMain, "txtOpLightValue", -1); }
    QString item(const QString &name) const { return session->device().itemPath(name); }
    bool nettool(const QStringList &args) const { return session->nettool(args).exitCode == 0; }
    // The journal rows after `from`, the sensor's items by their names alone.
    QStringList sensorJournal(qint64 from)
    {
        const DeviceDescription &d = session->device();
        return journalSince(from).replaceInStrings(QStringLiteral("%1/%2/%3/").arg(d.subsystem, d.device, d.block), QString());
    }

    std::unique_ptr<PlugInProcess> session;
};

} // namespace

// What each template's sensor shows, and what an edit and Send leave in the journal: with the
// reflection CP the system's mode is 1 around the writes and the typed conversion factor goes out
// twice; on the site-calibration sensor NVs 2 and 3 carry the reflection and the factory
// calibration and nothing brackets the writes.
TEST_F(EsquorEndToEnd, EachTemplatesSensorShowsItsValuesAndSendWritesExactlyItsItemsInOrder)
{
    struct Case {
        DeviceDescription sensor;
        const char *label3;
        bool diodeFrame;
        QString box3;
        QList<QPair<int16_t, QString>> edits;
        QStringList writes; // without the mode bracket
        bool bracket;
    } cases[] = {
        {demoSensor(), "Conversion Factor", false, "350", {{2, "60"}},
         {"cp-write MinDeltaLevel 1e", "cp-write MinSendTime 00 32", "cp-write MaxSendTime 02 58",
          "cp-write ReflectionFactor 1b 58", "cp-write FieldCalibration 01 5e", "cp-write FieldCalibration 01 5e"},
         true},
        {siteSensor(), "Site Calibration", true, "", {{2, "60"}, {3, "400"}, {5, "300"}},
         {"cp-write MinDeltaLevel 1e", "cp-write MinSendTime 00 32", "cp-write MaxSendTime 02 58",
          "nv-write nviReflection 1b 58", "nv-write nviFactoryCalib 01 2c 00 01", "cp-write FieldCalibration 01 90"},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sensor.device.toStdString());
        network(c.sensor);
        // The reflection of the site sensor comes from NV 2.
        if (!c.bracket)
            ASSERT_TRUE(nettool({"nv-set", item("nviReflection"), "27 88"}));
        openDialog();
        EXPECT_EQ(forms().get(kMain, "", -1, "Caption").toString(), c.sensor.device + " / LightSensor");
        EXPECT_EQ(box(0), "15");
        EXPECT_EQ(box(1), "5");
        EXPECT_EQ(box(2), "120");
        EXPECT_EQ(box(3), c.box3);
        EXPECT_EQ(box(5), "");
        EXPECT_EQ(property("Label", 3, "Caption").toString(), c.label3);
        EXPECT_EQ(property("fraDiodeCalib", -1, "Visible").toBool(), c.diodeFrame);
        EXPECT_EQ(lightLevel(), "N.C.");
        EXPECT_FALSE(applyEnabled());

        const QString modeBefore = lastSystemMode();
        const qint64 from = session->lastJournalId();
        showAdvanced();
        for (const auto &[index, text] : c.edits)
            forms().setText(kMain, "TextBox", index, text);
        EXPECT_TRUE(applyEnabled());
        forms().click(kMain, "CommandButton", 2); // Apply

        QStringList expected = c.writes;
        if (c.bracket) {
            expected.prepend("system-mode System 1");
            expected.append("system-mode System " + modeBefore);
        }
        EXPECT_EQ(sensorJournal(from), expected);
        EXPECT_EQ(session->cp("MaxSendTime"), "2 88");
        EXPECT_EQ(box(2), "60"); // read back and refilled
        EXPECT_FALSE(applyEnabled());
        EXPECT_TRUE(session->messages().isEmpty()) << session->messages().join('\n').toStdString();
        closeDialog();
    }
}

TEST_F(EsquorEndToEnd, AValueOutOfRangeIsRefusedAndNothingIsWritten)
{
    network(demoSensor());
    session->scriptAnswers({"ok", "ok", "yes"});
    openDialog();
    const qint64 from = session->lastJournalId();
    forms().setText(kMain, "TextBox", 0, "150");
    EXPECT_EQ(property("TextBox", 0, "ForeColor").toInt(), 255);

    // Send from the menu while the box keeps the focus: the record check refuses it.
    forms().click(kMain, "ActiveBar", -1, "WriteParameters");
    ASSERT_EQ(session->messages().size(), 1);
    EXPECT_EQ(session->messages().last(), "One or more values read are out of range !||Please check the red marked values.");
    EXPECT_TRUE(sensorJournal(from).isEmpty()) << sensorJournal(from).join('\n').toStdString();

    // Leaving the box corrects it with the range message.
    forms().click(kMain, "TextBox", 1);
    ASSERT_EQ(session->messages().size(), 2);
    EXPECT_EQ(session->messages().last(),
              "The value 150 % is too high. The valid range is from 0 up to 100 %.||Transmit on Delta is set to 100 %.");
    EXPECT_EQ(box(0), "100");

    // Closing over the change asks first; Yes closes without sending.
    closeDialog();
    EXPECT_EQ(session->messages().size(), 3);
    EXPECT_TRUE(sensorJournal(from).isEmpty());
    EXPECT_EQ(session->cp("MinDeltaLevel"), "30");
}

TEST_F(EsquorEndToEnd, ACpWriteTheDeviceRefusesIsNamedOnceAndStaysAChange)
{
    network(demoSensor());
    session->scriptAnswers({"ok", "yes"});
    openDialog();
    ASSERT_TRUE(nettool({"fault-add", "--object", item("FieldCalibration"), "--access", "put", "--times", "always", "cp", "5", "70"}));
    const qint64 from = session->lastJournalId();
    showAdvanced();
    forms().setText(kMain, "TextBox", 3, "400");
    forms().click(kMain, "CommandButton", 2); // Apply

    // Written twice, named once; the dialog shows what the device holds and Apply stays on.
    EXPECT_EQ(session->messages(), QStringList{"Some Parameters could not be sent to LightSensor :||FieldCalibration||"
                                               "The dialog shows the values the device holds now."});
    EXPECT_TRUE(sensorJournal(from).filter("FieldCalibration").isEmpty());
    EXPECT_EQ(box(3), "350");
    EXPECT_TRUE(applyEnabled());
    closeDialog();
}

TEST_F(EsquorEndToEnd, AParameterFileHoldsTheRecordAndLoadsBack)
{
    network(demoSensor());
    const QString first = session->filePath("first.dat"), second = session->filePath("second.dat");
    // Save, the question before loading over changes, Open, Save again, the question on closing.
    session->scriptAnswers({first, "yes", first, second, "yes"});
    openDialog();
    forms().click(kMain, "ActiveBar", -1, "SaveFile");
    ASSERT_EQ(QFileInfo(first).size(), 227);
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QList<qint32> record;
    for (int i = 0; i < 7; ++i)
        record << qFromLittleEndian<qint32>(saved.constData() + 199 + 4 * i);
    EXPECT_EQ(record, (QList<qint32>{30, 50, 1200, 7000, 350, 0, 0}));

    showAdvanced();
    forms().setText(kMain, "TextBox", 0, "42");
    forms().setText(kMain, "TextBox", 3, "7");
    forms().click(kMain, "ActiveBar", -1, "OpenFile");
    EXPECT_EQ(box(0), "15");
    EXPECT_EQ(box(3), "350");
    EXPECT_TRUE(applyEnabled()); // a loaded file counts as a change until it is sent

    forms().click(kMain, "ActiveBar", -1, "SaveFile");
    QFile again(second);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), saved);
    closeDialog();
}

TEST_F(EsquorEndToEnd, TheLightLevelWrittenByTheNetworkToolShowsLiveWithoutMarkingAChange)
{
    open(demoSensor());
    const QString level = item("nvoLuxLevel");
    ASSERT_TRUE(nettool({"nv-set", level, "1 244"}));
    EXPECT_TRUE(waitUntil([&] { return lightLevel() == "500"; }, 10000)) << lightLevel().toStdString();
    EXPECT_FALSE(applyEnabled());
    ASSERT_TRUE(nettool({"nv-set", level, "234 96"})); // unsigned
    EXPECT_TRUE(waitUntil([&] { return lightLevel() == "60000"; }, 10000)) << lightLevel().toStdString();
    EXPECT_FALSE(applyEnabled());

    // OK with nothing changed sends nothing and ends the program.
    const qint64 from = session->lastJournalId();
    forms().click(kMain, "CommandButton", 0);
    EXPECT_TRUE(session->waitForProgramEnd());
    EXPECT_TRUE(sensorJournal(from).isEmpty());
    EXPECT_TRUE(session->messages().isEmpty());
}

// The system's mode cannot be put when the dialog starts monitoring the light level: the interface
// message follows the fill. With the reflection CP it stands for the session and comes again after
// every retrieve; the site-calibration sensor says it once.
TEST_F(EsquorEndToEnd, AnOffLineStartSaysTheInterfaceCannotBeReached)
{
    struct Case {
        DeviceDescription sensor;
        int afterRetrieve;
    } cases[] = {{demoSensor(), 2}, {siteSensor(), 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sensor.device.toStdString());
        network(c.sensor);
        ASSERT_TRUE(nettool({"fault-add", "--access", "put", "--times", "1", "system", "5", "70"}));
        openDialog();
        EXPECT_EQ(session->messages(), QStringList{kInterfaceMessage});
        EXPECT_EQ(box(2), "120"); // the values are read all the same
        EXPECT_FALSE(applyEnabled());
        forms().click(kMain, "ActiveBar", -1, "ReadParameters");
        EXPECT_EQ(session->messages(), QStringList(c.afterRetrieve, kInterfaceMessage));
        closeDialog();
    }
}

// Taking the block's NV collection for the light level fails once: Display reports it and, once
// the user leaves the error dialog, is left before it showed the dialog. The session ends with the
// command, and the process with it.
TEST_F(EsquorEndToEnd, ADisplayLeftBeforeTheDialogShowedEndsTheProcess)
{
    network(demoSensor());
    const QString block = item(QStringLiteral("x")).section(u'/', 0, -2);
    ASSERT_TRUE(nettool({"fault-add", "--object", block, "--access", "get", "--times", "1", "lonmark-object", "11", "5"}));
    QProcess host;
    host.setProcessEnvironment(session->environment());
    const DeviceDescription &d = session->device();
    host.start(PlugInProcess::program("qor-nettool"),
               {"configure", d.classId, d.configurePath(), "--program", PlugInProcess::program(d.program)});
    ASSERT_TRUE(host.waitForStarted());
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    ASSERT_TRUE(waitUntil([&] { return bus->isServiceRegistered(d.classId).value(); }, 20000));
    const auto pid = bus->servicePid(d.classId);
    ASSERT_TRUE(pid.isValid());
    // A program that did not end is not left behind.
    qor::ScopeGuard ended([&] {
        if (!processEnded(pid.value()))
            ::kill(pid_t(pid.value()), SIGKILL);
    });
    ASSERT_TRUE(waitUntil([&] { return forms().shown("frmError"); }, 20000));
    EXPECT_FALSE(forms().shown(kMain));
    forms().click("frmError", "cmdGoFurther");
    ASSERT_TRUE(finishes(host, 20000));
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    EXPECT_TRUE(session->waitForProgramEnd());
    EXPECT_TRUE(waitUntil([&] { return processEnded(pid.value()); }, 20000)) << "the program is still running";
}
