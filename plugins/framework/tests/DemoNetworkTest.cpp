// The demo network that every program's tests, benchmarks and the demo build: devices of
// different programs, each from its own XIF file and description, in one network, in-process and
// through the network tool.
#include "FrameworkFixture.h"

#include "DemoNetwork.h"
#include "PlugInProcess.h"

#include "automation/VbError.h"

#include <QFile>

namespace {

using namespace plugintest;

// A second program's device: a sensor with one CP (default 5).
const QByteArray kSensorXif = "File: sensor.xif\n4.401\n80:00:0C:50:3C:03:04:30 1\n"
                              "\"&3.4@0NodeObject;3040Sensor\nCP Threshold 1 1 2 1\n00 05\n";

// Each test starts from three descriptions, two lamps sharing one XIF and template on Floor 1 and
// a sensor on Floor 2, and may change its own copy before building a network from them.
class DemoNetworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fwtest::FrameworkFixture::app();
        const QString xif = write("sensor.xif", kSensorXif);
        write("sensor.xfb", "XFB placeholder\n"); // the import wants one beside it
        // The initial values are decimal bytes, high byte first: "1 144" is 1 * 256 + 144 = 400,
        // read back below as 01 90.
        lamp = {"LampPlugIn", "LampPlugIn.Application", QOR_XIF_TEST_DATA "/lamp.xif", "Lamp", "Floor 1", "Lamp 1", "LampActuator", {}, {{"Level", "1 144"}, {"Flags", "3"}}};
        otherLamp = {"LampPlugIn", "LampPlugIn.Application", QOR_XIF_TEST_DATA "/lamp.xif", "Lamp", "Floor 1", "Lamp 2", "LampActuator", {}, {}};
        sensor = {"SensorPlugIn", "SensorPlugIn.Application", xif, "Sensor", "Floor 2", "Sensor 1", "Sensor", {}, {{"Threshold", "0 9"}}};
    }
    // An environment variable belongs to the process, not to the fixture, so a database path left
    // set would carry over into the next test.
    void TearDown() override { qunsetenv(qor::lns::NetworkDb::kPathVariable); }

    // Returns the full path in the temporary folder. An existing file of that name is truncated,
    // and the text is flushed when `f` goes out of scope on return.
    QString write(const QString &name, const QByteArray &text)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    }

    QTemporaryDir dir;
    DeviceDescription lamp, otherLamp, sensor;
};

TEST_F(DemoNetworkTest, DevicesOfTwoProgramsStandInOneNetworkWithTheirOwnTemplatesAndValues)
{
    // The ids come back in the order of the descriptions: 0 is the lamp, 1 the sensor, 2 the other
    // lamp. The two lamps are kept apart so that the repeated template is not simply the previous
    // one.
    DemoNetwork n = createDemoNetwork(dir.filePath("demo.qlns"), {lamp, sensor, otherLamp});
    ASSERT_EQ(n.deviceIds.size(), 3u);
    const int64_t system = *n.model->systemByNumber(*n.model->findNetwork("Demo"), 1);
    QStringList templates;
    for (const auto &t : n.model->templates(system))
        templates << t.name;
    EXPECT_EQ(templates, (QStringList{"Lamp", "Sensor"})); // the lamp's template imported once

    // Looks through all the device's objects and takes the first CP of that name. "none" can't be
    // mistaken for hex bytes, so a missing CP shows as such in the failure.
    auto raw = [&](size_t device, const QString &cp) {
        for (const auto &o : n.model->deviceObjects(n.deviceIds[device]))
            for (const auto &c : n.model->cps(o.id))
                if (c.name == cp)
                    return c.raw.toHex(' ');
        return QByteArray("none");
    };
    EXPECT_EQ(raw(0, "Level"), "01 90");
    EXPECT_EQ(raw(0, "Flags"), "03");
    EXPECT_EQ(raw(1, "Threshold"), "00 09");
    EXPECT_EQ(raw(2, "Level"), "01 2c"); // the template's default
    const int64_t floor2 = *n.model->findSubsystem(system, "Floor 2");
    ASSERT_EQ(n.model->devices(floor2).size(), 1u);
    EXPECT_EQ(n.model->devices(floor2)[0].name, "Sensor 1");
}

TEST_F(DemoNetworkTest, AnInitialValueOfACpTheDeviceLacksIsRefused)
{
    // Misspelled on purpose: the sensor's XIF declares only "Threshold".
    sensor.cps = {{"Treshold", "0 9"}};
    try {
        createDemoNetwork(dir.filePath("demo.qlns"), {lamp, sensor});
        FAIL() << "no error";
    } catch (const qor::VbError &e) {
        EXPECT_EQ(e.number(), 5);
        EXPECT_TRUE(e.description().contains("\"Sensor 1\" has no CP \"Treshold\"")) << e.description().toStdString();
    }
}

TEST_F(DemoNetworkTest, TheNetworkToolBuildsTheSameNetworkForTheProgramsAcrossProcesses)
{
    PlugInProcess session(sensor);
    ASSERT_EQ(session.createDemoNetwork({lamp, sensor, otherLamp}), "");
    EXPECT_EQ(session.cp("Threshold"), "0 9");
    // The session belongs to the sensor, so the lamps are read through the tool by item path. The
    // second lamp has no initial values and shows the default, "1 44" = 300 = 01 2c.
    EXPECT_EQ(session.nettool({"cp-get", lamp.itemPath("Level")}).out.trimmed(), "1 144");
    EXPECT_EQ(session.nettool({"cp-get", otherLamp.itemPath("Level")}).out.trimmed(), "1 44");

    PlugInProcess again(sensor);
    sensor.cps = {{"Treshold", "0 9"}};
    // Here the failure comes back as text that starts with the refused command, where the
    // in-process build throws a VbError.
    const QString error = again.createDemoNetwork({sensor});
    EXPECT_TRUE(error.startsWith("cp-set Demo/Floor 2/Sensor 1/Sensor/Treshold 0 9: ")) << error.toStdString();
}

TEST_F(DemoNetworkTest, ADeviceDescriptionIsReadWithItsValuesAndRefusedWithWhatIsWrong)
{
    const QByteArray good = "# the sensor\nprogram=SensorPlugIn\nclass = SensorPlugIn.Application\nxif=sensor.xif\n"
                            "template=Sensor\nsubsystem=Floor 2\ndevice=Sensor 1\nblock=Sensor\ncp.Threshold=0 9\ncp.Mode=1\n"
                            "bench.live.nv=nvoLevel\n";
    QString error;
    const DeviceDescription d = readDeviceDescription(write("good.conf", good), &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(d.classId, "SensorPlugIn.Application");
    EXPECT_EQ(d.subsystem, "Floor 2");
    // Only the first prefix is cut off and the file's order is kept: "bench.live.nv" becomes
    // "live.nv".
    EXPECT_EQ(d.cps, (QList<QPair<QString, QString>>{{"Threshold", "0 9"}, {"Mode", "1"}}));
    EXPECT_EQ(d.bench, (QList<QPair<QString, QString>>{{"live.nv", "nvoLevel"}}));
    EXPECT_EQ(d.configurePath(), "Demo/System/Floor 2/Sensor 1/Sensor");
    // A relative XIF name is resolved against the application's folder, not against the folder of
    // the description.
    EXPECT_EQ(d.xifPath(), QCoreApplication::applicationDirPath() + "/sensor.xif");

    struct Case {
        QByteArray text;
        QString error;
    };
    // The good text has 11 lines, its comment included, so an appended line is reported as 12. A
    // missing key has no line to name.
    const Case cases[] = {
        {QByteArray(good).replace("block=Sensor\n", ""), "bad.conf: \"block\" is missing"},
        {good + "colour=red\n", "bad.conf:12: unknown key \"colour\""},
        {good + "cp.Threshold 0 9\n", "bad.conf:12: not key=value"},
    };
    for (const Case &c : cases) {
        readDeviceDescription(write("bad.conf", c.text), &error);
        EXPECT_TRUE(error.endsWith(c.error)) << error.toStdString();
    }
    readDeviceDescription(dir.filePath("none.conf"), &error);
    EXPECT_TRUE(error.startsWith(dir.filePath("none.conf"))) << error.toStdString();
}

} // namespace
