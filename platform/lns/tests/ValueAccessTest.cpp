/*
 * Checks how values of configuration properties (CPs) and network variables (NVs) are read,
 * written and refused through the object model, and what each access leaves in the journal. SetUp
 * opens the object chain, after which the tests take objects from the fixture's helpers or walk
 * the collections themselves. Many tests compare both the value read back and the journal, because
 * a refused access must leave neither a changed value nor an entry. The last test makes its
 * changes from a separate process and reads them here.
 */
#include "LnsFixture.h"

#include <QProcess>
#include <QRegularExpression>

using namespace lnstest;

class ValueAccessTest : public LnsFixture {
protected:
    void SetUp() override
    {
        LnsFixture::SetUp();
        openChain();
    }
};

TEST_F(ValueAccessTest, CpValuesInEachFormatAndTheFormatPersistsPerObject)
{
    ObjectRef level = cp(2);
    EXPECT_EQ(level->get(9).toString(), "");
    // With no format set, the two bytes read as decimal numbers with a tab between them.
    EXPECT_EQ(level->get(5).toString(), "1\t44");
    level->put(9, Variant("RAW_HEX"));
    // RAW_HEX ends each byte with a tab, the last one too, whereas the decimal form puts tabs only
    // between bytes: 1 and 44 become 01 and 2C.
    EXPECT_EQ(level->get(5).toString(), "01\t2C\t");
    EXPECT_EQ(cp(2)->get(9).toString(), "RAW_HEX"); // the same object when asked for again
    // A format name is stored without being checked; RAW is set again before the value is written.
    level->put(9, Variant("SomethingElse"));
    EXPECT_EQ(level->get(9).toString(), "SomethingElse");
    level->put(9, Variant("RAW"));
    level->put(5, Variant("255\t246"));
    EXPECT_EQ(level->get(5).toString(), "255\t246");
    // The one put of a value gives the one entry, in lower-case hex: 255 is ff and 246 is f6.
    // Changing the format adds no cp-write.
    EXPECT_EQ(journalKinds().filter("cp-write"), QStringList{"cp-write Building/Dev1/LampActuator/Level ff f6"});
    EXPECT_EQ(cp(1)->get(5).toString(), "1");      // 1 byte
    EXPECT_EQ(cp(3)->get(5).toString(), "0\t1\t0\t2"); // 4 bytes
}

TEST_F(ValueAccessTest, MalformedCpPutsAreRefusedAndChangeNothing)
{
    ObjectRef level = cp(2);
    level->put(9, Variant("RAW"));
    // The CP holds two bytes, so the cases are a byte above 255, a negative one, too few values,
    // too many, and text that is no number.
    for (const char *bad : {"256\t0", "-1\t255", "1", "1\t2\t3", "x\ty"})
        EXPECT_EQ(errorOf([&] { level->put(5, Variant(bad)); }), LnsErr::InvalidValue) << bad;
    EXPECT_EQ(level->get(5).toString(), "1\t44");
    EXPECT_TRUE(journalKinds().filter("cp-write").isEmpty());
}

TEST_F(ValueAccessTest, TextCpRoundTripsThroughRawHexWithZeroBytes)
{
    ObjectRef label = cp(1, "NodeObject");
    label->put(9, Variant("RAW_HEX"));
    QString text = label->get(5).toString();
    EXPECT_TRUE(text.startsWith("48\t61\t6C\t6C\t00\t00\t"));
    // 31 bytes at three characters each, two hex digits and a tab, make 93; zero bytes are written
    // out and do not end the text.
    EXPECT_EQ(text.size(), 31 * 3);
    // Lower-case digits, a missing last tab and a trailing NUL character are accepted, and so are
    // fewer bytes than the CP holds. The fourth byte was 6C before and reads 00 afterwards, so the
    // old text does not show through behind a shorter one.
    label->put(5, Variant("4b\t00\t41" + QString(QChar(0))));
    EXPECT_TRUE(label->get(5).toString().startsWith("4B\t00\t41\t00\t"));
}

TEST_F(ValueAccessTest, ArrayElementsMoveOneAtATimeInEitherArgumentOrder)
{
    ObjectRef scene = cp(5);
    scene->put(9, Variant("RAW"));
    Args get{Variant(int32_t(2))};
    // Elements count from 0 and are two bytes each, so index 2 covers bytes 4 and 5 of the eight.
    EXPECT_EQ(scene->call(17, get).toString(), "0\t200");
    scene->call(16, {Variant(int32_t(1)), Variant("1\t2")}); // (index, text)
    scene->call(16, {Variant("3\t4"), Variant(int16_t(3))});  // (text, index)
    // Elements 1 and 3 now hold the new pairs, while 0 and 2 keep 0 0 and 0 200: writing one
    // element leaves its neighbours alone.
    EXPECT_EQ(scene->get(5).toString(), "0\t0\t1\t2\t0\t200\t3\t4");
    // Four elements give the indexes 0 to 3, so 4 is the first one refused.
    EXPECT_EQ(errorOf([&] { scene->call(17, {Variant(int32_t(4))}); }), LnsErr::ItemNotFound);
    EXPECT_EQ(errorOf([&] { scene->call(16, {Variant(int32_t(0)), Variant("1\t2\t3")}); }), LnsErr::InvalidValue);
    // Each accepted element write makes one entry, and the refused three-byte text makes none.
    EXPECT_EQ(journalKinds().filter("cp-write").size(), 2);
}

TEST_F(ValueAccessTest, UnreachableDeviceRefusesDeviceAccessButTakesDownloads)
{
    ObjectRef dev = device();
    ObjectRef level = cp(2);
    // These two calls run while the device is still reachable and supply the first two journal
    // entries expected below.
    dev->put(7, Variant(int16_t(4)));
    dev->call(38, {Variant(int16_t(1))});
    model->setDeviceReachable(deviceId, false, "test");
    EXPECT_EQ(errorOf([&] { dev->get("State"); }), LnsErr::DeviceUnreachable);
    EXPECT_EQ(errorOf([&] { level->get(5); }), LnsErr::DeviceUnreachable);
    // Reachability is checked on every access, so objects fetched before the device went away are
    // refused as well.
    EXPECT_EQ(errorOf([&] { level->put(5, Variant("0\t0")); }), LnsErr::DeviceUnreachable);
    EXPECT_EQ(errorOf([&] { dev->call(38, {Variant(int16_t(1))}); }), LnsErr::DeviceUnreachable);
    Args two{Variant(int16_t(2))};
    dev->get(9).toObject()->call("DownloadConfigProperties", two);
    dev->call(39, {Variant(int16_t(1))});
    QStringList kinds = journalKinds();
    // The second call of member 38 was refused and has no entry, while the download and member 39
    // went through. The space in the pattern keeps it to whole kind names, and the list order is
    // the order of the calls.
    EXPECT_EQ(kinds.filter(QRegularExpression("^(download|call-39|call-38|state) ")),
              (QStringList{"state Building/Dev1 4", "call-38 Building/Dev1 1", "download Building/Dev1 2", "call-39 Building/Dev1 1"}));
}

TEST_F(ValueAccessTest, DeviceProgramIdIsItsTemplates)
{
    ObjectRef dev = device();
    ObjectRef tmpl = dev->get(16).toObject();
    EXPECT_EQ(dev->get(12).toString(), "80:00:0C:50:3C:03:04:20");
    // The same template member is read by name and by number, and both must match what the device
    // reports.
    EXPECT_EQ(tmpl->get("ProgramId").toString(), dev->get(12).toString());
    EXPECT_EQ(tmpl->get(12).toString(), dev->get(12).toString());
}

TEST_F(ValueAccessTest, NvValueTagAndSettings)
{
    ObjectRef state = nv(1);
    EXPECT_EQ(state->get(8).toInt16(), 1);
    state->put(31, Variant(true));
    state->put(41, Variant(true));
    state->put(42, Variant(true));
    state->put(24, Variant("RAW"));
    state->put(31, Variant(false));
    // With the format set to RAW the text is taken as decimal bytes: 100 and 1 are journaled below
    // as 64 01.
    state->put(20, Variant("100\t1"));
    EXPECT_EQ(state->get(20).toString(), "100\t1");
    state->put(24, Variant(""));
    EXPECT_EQ(state->get(24).toString(), "");
    // The variable holds two bytes, so a single value is refused even though the format is empty
    // again.
    EXPECT_EQ(errorOf([&] { state->put(20, Variant("1")); }), LnsErr::InvalidValue);
    // The window starts eight entries from the end and takes five, so exactly three entries must
    // follow it. A further logged call at the end of this test would shift the window.
    EXPECT_EQ(server->observationLog().mid(server->observationLog().size() - 8, 5),
              (QStringList{"nv.31 put True", "nv.41 put True", "nv.42 put True", "nv.24 put \"RAW\"", "nv.31 put False"}));
    EXPECT_EQ(journalKinds().filter("nv-write"), QStringList{"nv-write Building/Dev1/LampActuator/nvoLampState 64 01"});
}

// Another process sees, in the journal alone, that the CP writes ran while the mode was 1.
TEST_F(ValueAccessTest, SystemModePutsAreJournaledAroundTheWritesTheyFrame)
{
    EXPECT_EQ(system->get(5).toInt16(), 0);
    system->put(5, Variant(int16_t(1)));
    ObjectRef level = cp(2);
    level->put(9, Variant("RAW"));
    level->put(5, Variant("0\t7"));
    system->put(5, Variant(int16_t(0)));
    EXPECT_EQ(system->get(5).toInt16(), 0);
    // The whole journal is compared, not a filtered part, so this also shows that setting the CP's
    // format is not journaled.
    EXPECT_EQ(journalKinds(), (QStringList{"system-mode Sys 1", "cp-write Building/Dev1/LampActuator/Level 00 07",
                                           "system-mode Sys 0"}));
}

// Every member the device configurations rely on answers as they use it.
TEST_F(ValueAccessTest, TheMembersTheDeviceConfigurationsUseAnswer)
{
    EXPECT_EQ(network->get(2).toString(), "Net");
    EXPECT_EQ(subsystem->get(7).toString(), "Building");
    system->put(5, Variant(int16_t(0)));
    EXPECT_EQ(system->get(5).toInt16(), 0);
    system->call(79, {Variant(int16_t(0))});
    ObjectRef dev = device();
    EXPECT_EQ(dev->get(1).toString(), "Dev1");
    // errorOf gives 0 when the call raises nothing, so a failure here reports the error number
    // instead of ending the test.
    EXPECT_EQ(errorOf([&] { dev->put(7, Variant(int16_t(4))); }), 0);
    EXPECT_EQ(errorOf([&] { dev->call(38, {Variant(int16_t(1))}); }), 0);
    EXPECT_EQ(errorOf([&] { dev->call(39, {Variant(int16_t(1))}); }), 0);

    // The LonMark object by number (index + 1) and by name; its CPs and NVs by number, through
    // member 4 and through Item.
    ObjectRef objects = dev->get(9).toObject()->get("LonMarkObjects").toObject();
    ObjectRef actuator = item(objects, 4, Variant(int16_t(2)));
    EXPECT_EQ(actuator->get(2).toString(), "LampActuator");
    // Lookup by number and by name must give equal references, not merely objects with the same
    // content.
    EXPECT_EQ(item(objects, 4, Variant("LampActuator")), actuator);
    ObjectRef cps = actuator->get(10).toObject();
    EXPECT_EQ(cps->item(Variant(int16_t(2))).toObject()->get(6).toString(), "Level");
    ObjectRef nvs = actuator->get(11).toObject();
    EXPECT_EQ(nvs->item(Variant(int16_t(2))).toObject(), item(nvs, 4, Variant(int16_t(2))));
    EXPECT_EQ(nvs->item(Variant(int16_t(2))).toObject()->get(1).toString(), "nviLampCommand");

    ObjectRef scene = cps->item(Variant(int16_t(5))).toObject();
    scene->put(9, Variant("RAW"));
    // Element 1 is read before and after the write, so the second read can only match if the write
    // reached that same element.
    EXPECT_EQ(scene->call(17, {Variant(int32_t(1))}).toString(), "0\t100");
    scene->call(16, {Variant("0\t7"), Variant(int16_t(1))});
    EXPECT_EQ(scene->call(17, {Variant(int32_t(1))}).toString(), "0\t7");

    ObjectRef state = nvs->item(Variant(int16_t(1))).toObject();
    EXPECT_EQ(state->get(8).toInt16(), 1) << "a tag number, never 0";
    state->put(30, Variant(int16_t(5)));
    EXPECT_EQ(state->get(30).toInt16(), 5);
    state->put(30, Variant(int16_t(0)));
}

// The network tool sets the tag number an NV hands out; 0 ("not monitored") is refused.
TEST_F(ValueAccessTest, TheNetworkToolSetsTheTagNumberOfAnNv)
{
    const QString tool = QCoreApplication::applicationDirPath() + "/qor-nettool";
    ASSERT_TRUE(QFile::exists(tool)) << "qor-nettool is not built beside the tests";
    const QString path = "Net/Building/Dev1/LampActuator/nvoLampState";
    // Runs the tool to its end, for at most 20 seconds, and returns its exit code with what it
    // printed, so one call can check both.
    auto run = [&](QStringList args) {
        QProcess p;
        p.start(tool, args);
        p.waitForFinished(20000);
        return std::pair{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
    };
    EXPECT_EQ(run({"nv-tag", "--db", dbPath, path, "12"}).first, 0);
    EXPECT_EQ(nv(1)->get(8).toInt16(), 12);
    // Without a number the command prints the current tag and a line end instead of setting it.
    EXPECT_EQ(run({"nv-tag", "--db", dbPath, path}), std::pair(0, QString("12\n")));
    // A number outside the usable range gives exit code 1: zero, a negative, and 40000, which is
    // beyond the 32767 a 16-bit tag can hold. Text that is no number gives 2 below.
    for (const char *refused : {"0", "-3", "40000"})
        EXPECT_EQ(run({"nv-tag", "--db", dbPath, path, refused}).first, 1) << refused;
    EXPECT_EQ(run({"nv-tag", "--db", dbPath, path, "x"}).first, 2);
    // The tag set first is still there, so none of the refused runs wrote anything.
    EXPECT_EQ(nv(1)->get(8).toInt16(), 12);
}
