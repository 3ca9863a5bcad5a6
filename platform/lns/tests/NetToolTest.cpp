/*
 * Runs qor-nettool as a child process against a database in a temporary folder and checks its
 * output, its exit codes and its effect on an ObjectServer. run() adds the database option to each
 * command, so commands in one test build on each other: a network first, then a template, then a
 * device that uses it. The fault tests also open a server in the test process, so that one program
 * arms a fault and another meets it.
 */
#include "LnsFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace lnstest;

namespace {
struct ToolRun {
    int code;
    QString out, err;
};
} // namespace

// The network tool's database commands, run as the separate program they are.
class NetToolTest : public ::testing::Test {
protected:
    // Only chooses the path of the database. The file does not exist until a test runs
    // network-create, and the first case of the error test depends on that.
    void SetUp() override
    {
        testApp();
        tool = QCoreApplication::applicationDirPath() + "/qor-nettool";
        ASSERT_TRUE(QFile::exists(tool)) << "qor-nettool is not built beside the tests";
        db = dir.filePath("tool.qlns");
    }
    // args must begin with the command, because the option goes in right after it: {"list",
    // "--json"} is run as list --db <path> --json.
    ToolRun run(QStringList args)
    {
        args.insert(1, "--db");
        args.insert(2, db);
        QProcess p;
        p.start(tool, args);
        // The exit code and the full output are there only once the process has ended, so the wait
        // has to come before they are read.
        p.waitForFinished(20000);
        return ToolRun{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    // The CPs of Net/Building/Dev1/LampActuator, through a server of this process.
    std::vector<ObjectRef> lampCps(const std::shared_ptr<ObjectServer> &server)
    {
        // The server, the network and the system are opened in the same order as in
        // LnsFixture::openChain. The result holds CP 1 at index 0 and CP 2 at index 1.
        server->call(13);
        ObjectRef net = item(server->get(1).toObject(), 5, Variant("Net"));
        net->call(16);
        ObjectRef sys = item(net->get(1).toObject(), 4, Variant(int16_t(1)));
        sys->call(55);
        ObjectRef dev = item(item(sys->get(9).toObject(), 6, Variant("Building"))->get(2).toObject(), 8, Variant("Dev1"));
        ObjectRef lmo = item(dev->get(9).toObject()->get("LonMarkObjects").toObject(), 4, Variant("LampActuator"));
        return {item(lmo->get(10).toObject(), 4, Variant(int16_t(1))), item(lmo->get(10).toObject(), 4, Variant(int16_t(2)))};
    }
    // The order is fixed: the import needs the network, and the device needs both the subsystem
    // and the template. A failed ASSERT leaves only this helper, and the calling test goes on.
    void makeLampNetwork()
    {
        ASSERT_EQ(run({"network-create", "Net", "Building"}).code, 0);
        ASSERT_EQ(run({"template-import", "Net", "Lamp", testData("lamp.xif")}).code, 0);
        ASSERT_EQ(run({"device-add", "Net/Building", "Dev1", "Lamp"}).code, 0);
    }
    QTemporaryDir dir;
    QString tool, db;
};

TEST_F(NetToolTest, BuildsADatabaseAndDrivesIt)
{
    ASSERT_EQ(run({"network-create", "Net", "Building", "Building.Floor1"}).code, 0);
    ToolRun imp = run({"template-import", "Net", "Lamp", testData("lamp.xif")});
    ASSERT_EQ(imp.code, 0) << imp.err.toStdString();
    ASSERT_EQ(run({"device-add", "Net/Building.Floor1", "Dev1", "Lamp"}).code, 0);
    EXPECT_EQ(run({"cp-set", "Net/Building.Floor1/Dev1/LampActuator/Level", "2 88"}).code, 0);
    // The same CP is reached by its number 2 here and by its name Level in the lines around it.
    EXPECT_EQ(run({"cp-get", "Net/Building.Floor1/Dev1/LampActuator/2"}).out, "2 88\n");
    // 88 is 5 * 16 + 8, hence 58 in hexadecimal.
    EXPECT_EQ(run({"cp-get", "--format", "RAW_HEX", "Net/Building.Floor1/Dev1/LampActuator/Level"}).out, "02 58\n");
    EXPECT_EQ(run({"device-reachable", "Net/Building.Floor1/Dev1", "no"}).code, 0);

    ToolRun list = run({"list", "--json"});
    ASSERT_EQ(list.code, 0);
    QJsonArray nets = QJsonDocument::fromJson(list.out.toUtf8()).array();
    ASSERT_EQ(nets.size(), 1);
    // Index 1 is Building.Floor1, the second subsystem given to network-create.
    QJsonObject floor = nets[0].toObject()["subsystems"].toArray()[1].toObject();
    EXPECT_EQ(floor["path"].toString(), "Building.Floor1");
    QJsonObject dev = floor["devices"].toArray()[0].toObject();
    EXPECT_FALSE(dev["reachable"].toBool());
    // The JSON carries the server's raw text with a tab between the bytes, while cp-get prints a
    // blank.
    EXPECT_EQ(dev["objects"].toArray()[1].toObject()["cps"].toArray()[1].toObject()["raw"].toString(), "2\t88");

    QJsonArray journal = QJsonDocument::fromJson(run({"journal", "--json"}).out.toUtf8()).array();
    // Of the commands run so far, only cp-set and device-reachable leave a journal row; building
    // the network and reading values leave none.
    ASSERT_EQ(journal.size(), 2);
    EXPECT_EQ(journal[0].toObject()["kind"].toString(), "cp-set");
    EXPECT_EQ(journal[1].toObject()["kind"].toString(), "reachable");
}

TEST_F(NetToolTest, UsageAndLnsErrorsAreReportedWithExitCodes)
{
    struct Case {
        QStringList args;
        int code;
        const char *message;
    } cases[] = {
        {{"list"}, 1, "does not exist"},
        {{"network-create"}, 2, "usage: qor-nettool network-create"},
        {{"list", "--colour"}, 2, "unknown option --colour"},
        {{"fault-add", "device", "state", "zero"}, 2, "non-zero number"},
    };
    // Code 1 stands for a command that was understood but failed, code 2 for a wrong command line.
    // The cases must run before the network is created, since "list" is expected to find no
    // database.
    for (const Case &c : cases) {
        ToolRun r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
    ASSERT_EQ(run({"network-create", "Net", "Building"}).code, 0);
    ToolRun bad = run({"template-import", "Net", "Broken", testData("format.xif")});
    EXPECT_EQ(bad.code, 1);
    // The number counts lines of the file itself, including the header and the lines the parser
    // drops.
    EXPECT_TRUE(bad.err.contains("line 13")) << bad.err.toStdString();
    EXPECT_TRUE(run({"list"}).out.contains("Building"));
    EXPECT_FALSE(run({"list"}).out.contains("Broken")); // the failed import left no template
}

TEST_F(NetToolTest, InjectedFaultsReachTheObjectServer)
{
    makeLampNetwork();
    // Limited to one CP, to reads of member 5, and to two failures.
    ASSERT_EQ(run({"fault-add", "--object", "Net/Building/Dev1/LampActuator/Level", "--access", "get", "--times", "2", "cp", "5",
                   "0x80040001"}).code, 0);
    auto server = std::make_shared<ObjectServer>(db);
    const auto cps = lampCps(server);
    ObjectRef flags = cps[0], level = cps[1];
    EXPECT_EQ(errorOf([&] { flags->get(5); }), 0);
    EXPECT_EQ(errorOf([&] { level->get(5); }), int32_t(0x80040001));
    // A put between the reads neither fails nor uses up one of the two failures: the next get
    // still fails, and the third returns the value written here.
    EXPECT_EQ(errorOf([&] { level->put(5, Variant("0\t1")); }), 0);
    EXPECT_EQ(errorOf([&] { level->get(5); }), int32_t(0x80040001));
    EXPECT_EQ(level->get(5).toString(), "0\t1");
}

// The server reads whether faults are armed only when the database changed: a fault armed or
// cleared by another process while the server is in use counts from the next call on.
TEST_F(NetToolTest, FaultsArmedAndClearedWhileTheServerIsInUseCountFromTheNextCall)
{
    makeLampNetwork();
    auto server = std::make_shared<ObjectServer>(db);
    ObjectRef level = lampCps(server)[1];
    // A first read without faults puts the server in use, so that what follows tests whether it
    // notices a change made by another process.
    EXPECT_EQ(errorOf([&] { level->get(5); }), 0);
    ASSERT_EQ(run({"fault-add", "--access", "get", "--times", "always", "cp", "5", "0x80040001"}).code, 0);
    EXPECT_EQ(errorOf([&] { level->get(5); }), int32_t(0x80040001));
    // A second failure in a row shows that "always" is not used up; only fault-clear ends it.
    EXPECT_EQ(errorOf([&] { level->get(5); }), int32_t(0x80040001));
    ASSERT_EQ(run({"fault-clear"}).code, 0);
    EXPECT_EQ(errorOf([&] { level->get(5); }), 0);
}
