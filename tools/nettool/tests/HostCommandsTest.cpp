// qor-nettool as host of the out-of-process test server: send with its options, the shorthands,
// get/set, the read-only error as printed, kept objects, and a private bus when none is running.
#include "outproc/tests/OutprocTestSupport.h"

using outproc_test::runTool;
using outproc_test::ServerLog;

namespace {
// Each test gets a fresh fixture, so its class identity, log and environment changes do not reach
// the next test. Within one test, all tool runs share them, which lets a later run find a server
// left by an earlier one.
class HostCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        outproc_test::app();
        classId = outproc_test::uniqueClassId();
        env = QProcessEnvironment::systemEnvironment();
        env.insert("QOR_TEST_SERVER_CLASS", classId); // the test server takes its identity from here
        env.insert("QOR_TEST_SERVER_LOG", log.path());
    }
    // Runs the tool to its end with the fixture's current environment. The program option is
    // appended after the test's own arguments; pass false to leave it out.
    outproc_test::ToolResult nettool(QStringList args, bool withProgram = true)
    {
        if (withProgram)
            args << "--program" << outproc_test::testServerPath();
        return runTool(QDir(outproc_test::app().applicationDirPath()).filePath("qor-nettool"), args, 30000, env);
    }

    ServerLog log;
    QString classId;
    QProcessEnvironment env;
};
} // namespace

TEST_F(HostCommands, SendSetsPropertiesCallsTheCommandAndReleases)
{
    auto r = nettool({"send", classId, "13", "28", "N/S/SS/D/L", "--remote", "--interface", "LON1", "--set", "Height=4000"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (const char *line : {"started ", "created /Application/1", "Remote = True", "NetworkInterfaceName = LON1",
                             "Height = 4000", "SendCommand(13, 28, \"N/S/SS/D/L\")", "SendCommand returned", "released /Application/1"})
        EXPECT_TRUE(r.out.contains(line)) << line << " missing in:\n" << r.out.toStdString();
    EXPECT_TRUE(log.waitFor("begin 1 13 28 N/S/SS/D/L"));
    EXPECT_TRUE(log.waitFor("terminate 1"));

    // The test server's window stays open after command 13, and with it the process.
    const struct {
        const char *prop, *value;
    } expected[] = {{"Remote", "True"}, {"Height", "4000"}, {"NetworkInterfaceName", "LON1"}, {"NetworkName", ""}};
    // Each get is a separate tool process without --object, so the values sent earlier must have
    // outlived the released object. The newline in the pattern marks the end of the value: "Height
    // = 4000" followed by another digit would not match, and the empty NetworkName must print
    // nothing after the equals sign.
    for (const auto &e : expected) {
        r = nettool({"get", classId, e.prop});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("%1 = %2\n").arg(e.prop, e.value))) << r.out.toStdString();
    }
    // Hiding the window is what lets the server end here; without this step it would outlive the
    // test.
    r = nettool({"set", classId, "Visible", "False"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(log.waitFor("exit"));
}

TEST_F(HostCommands, TheReadOnlyErrorIsPrintedWithNumberSourceAndDescription)
{
    const auto r = nettool({"set", classId, "Name", "Other"});
    EXPECT_EQ(r.exitCode, 1);
    // Both numbers are the same 32 bits: 0x80044E22 is 2147765794 unsigned, and subtracting
    // 4294967296 gives -2147201502. The class identity must appear as the error's source.
    EXPECT_TRUE(r.err.contains(QStringLiteral("error -2147201502 (0x80044E22) from %1: Write not supported. This property is read-only")
                                   .arg(classId)))
        << r.err.toStdString();
    // The object is released even though the set failed; this line goes to standard output, the
    // error to standard error.
    EXPECT_TRUE(r.out.contains("released")) << r.out.toStdString();
    EXPECT_TRUE(log.waitFor("exit"));
}

TEST_F(HostCommands, ConfigureAndRegisterAreCommands13And50)
{
    // The shorthand takes only the object name and supplies 50 and 0 itself, as the log line
    // shows. After this command the server exits unprompted, unlike after 13.
    auto r = nettool({"register", classId, "Net"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(log.waitFor("begin 1 50 0 Net"));
    EXPECT_TRUE(log.waitFor("exit"));

    r = nettool({"configure", classId, "Net/Sys/Sub/Dev/Obj"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(log.waitFor("begin 1 13 28 Net/Sys/Sub/Dev/Obj"));
    r = nettool({"set", classId, "Visible", "False"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The log spans both server runs and already holds the exit line from register, so only a
    // count of two proves that the second server has ended.
    EXPECT_TRUE(outproc_test::waitUntil([&] { return log.lines().count("exit") == 2; }));
}

TEST_F(HostCommands, AKeptObjectIsUsedByALaterCall)
{
    auto r = nettool({"send", classId, "50", "0", "Net", "--keep"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("kept /Application/1")) << r.out.toStdString();
    // Checks an absence, so it has to wait a while: the object must not be terminated once the
    // tool that created it has gone.
    EXPECT_FALSE(log.waitFor("terminate 1", 500));

    // No program is passed, so the call depends on the server that is still running. Having used
    // the kept object, this call also releases it, and the server then exits.
    r = nettool({"get", classId, "Version", "--object", "/Application/1"}, false);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("using /Application/1")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Version = 1.2")) << r.out.toStdString();
    EXPECT_TRUE(log.waitFor("terminate 1"));
    EXPECT_TRUE(log.waitFor("exit"));
}

TEST_F(HostCommands, WithoutASessionBusAPrivateOneIsUsed)
{
    // Both variables go, since the bus can be found through its address or through the runtime
    // directory. The change lasts for the rest of this test and covers the second call too.
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("XDG_RUNTIME_DIR");
    auto r = nettool({"get", classId, "Name"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Name = Test Server")) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains("private")) << r.err.toStdString();
    EXPECT_TRUE(log.waitFor("exit"));

    r = nettool({"send", classId, "50", "0", "Net", "--keep"});
    // The arguments are well formed, so this is a failure at run time with code 1, not the 2 given
    // for bad arguments.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("--keep needs a session bus")) << r.err.toStdString();
}

TEST_F(HostCommands, BadArgumentsAreRefusedBeforeAnythingStarts)
{
    // In order: a command that is no number, one above the signed 16-bit limit of 32767, a missing
    // object name, an unknown option, a --set without an equals sign, a missing property name, and
    // an option that send takes but get refuses.
    const QStringList cases[] = {
        {"send", classId, "x", "28", "Obj"},
        {"send", classId, "13", "40000", "Obj"},
        {"send", classId, "13", "28"},
        {"send", classId, "13", "28", "Obj", "--colour", "red"},
        {"send", classId, "13", "28", "Obj", "--set", "NoEquals"},
        {"get", classId},
        {"get", classId, "Name", "--remote"},
    };
    for (const auto &c : cases) {
        const auto r = nettool(c, false);
        EXPECT_EQ(r.exitCode, 2) << c.join(' ').toStdString() << "\n" << r.err.toStdString();
    }
    // All cases share this log, so one check at the end shows that none of them got a server to
    // write to it.
    EXPECT_TRUE(log.lines().isEmpty());
}
