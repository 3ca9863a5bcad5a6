// The test server driven by the standard D-Bus clients gdbus and busctl, each call a process of
// its own: creation, property get/let round trips, the read-only error with number, source and
// description, a refused re-entrant SendCommand, and the process ending after release.
#include "OutprocTestSupport.h"
#include "outproc/AutomationClient.h"
#include "outproc/ClassInterface.h"

#include <QRegularExpression>

using namespace qor::outproc;
using outproc_test::runTool;
using outproc_test::ServerLog;

namespace {
// One D-Bus client's command lines for the calls of the test.
struct BusTool {
    const char *program;
    // Each function returns the arguments only. They reach the tool as a list with no shell in
    // between, so quotes inside an argument are part of its value.
    QStringList (*create)(const QString &classId);
    QStringList (*get)(const QString &classId, const QString &path, const QString &iface, const QString &prop);
    // sig and value as busctl writes them ("i", "1234"); gdbus writes "<int32 1234>".
    QStringList (*set)(const QString &classId, const QString &path, const QString &iface, const QString &prop,
                       const QString &sig, const QString &value);
    QStringList (*send)(const QString &classId, const QString &path, const QString &iface, int cmd, int cls, const QString &name);
    QStringList (*release)(const QString &classId, const QString &path);
};

// gdbus takes interface and method as one dotted name after --method; the arguments of the call
// itself come last.
QStringList gdbusCall(const QString &dest, const QString &path, const QString &method, const QStringList &args)
{
    return QStringList{"call", "--session", "--timeout", "15", "--dest", dest, "--object-path", path, "--method", method} + args;
}

// Writes a value as GVariant text, boxed in <> because Properties.Set takes a variant: ("n", "-1")
// gives <int16 -1> and ("s", "LON1") gives <string 'LON1'>. A further signature needs an entry in
// the table first.
QString gdbusValue(const QString &sig, const QString &value)
{
    static const QMap<QString, QString> types{{"i", "int32"}, {"n", "int16"}, {"s", "string"}};
    return QStringLiteral("<%1 %2>").arg(types.value(sig), sig == "s" ? "'" + value + "'" : value);
}

// CreateObject gets false here and in busctl below, which asks for an object not bound to the
// caller. Each call is a process that leaves the bus when it is done, so a bound object would be
// released before the next call could use it.
const BusTool gdbus{
    "gdbus",
    [](const QString &c) { return gdbusCall(c, "/Application", "qor.Automation.ClassFactory.CreateObject", {"false"}); },
    [](const QString &c, const QString &p, const QString &i, const QString &prop) {
        return gdbusCall(c, p, "org.freedesktop.DBus.Properties.Get", {i, prop});
    },
    [](const QString &c, const QString &p, const QString &i, const QString &prop, const QString &sig, const QString &v) {
        return gdbusCall(c, p, "org.freedesktop.DBus.Properties.Set", {i, prop, gdbusValue(sig, v)});
    },
    [](const QString &c, const QString &p, const QString &i, int cmd, int cls, const QString &name) {
        return gdbusCall(c, p, i + ".SendCommand", {QString::number(cmd), QString::number(cls), name});
    },
    [](const QString &c, const QString &p) { return gdbusCall(c, p, "qor.Automation.Object.Release", {}); },
};

// Nothing after "--" is read as an option, which lets a value such as -1 through. "b" and "ins"
// are the D-Bus signatures of the arguments behind them: a boolean, and an int32, an int16 and a
// string.
const BusTool busctl{
    "busctl",
    [](const QString &c) {
        return QStringList{"--user", "--timeout=15", "call", "--", c, "/Application", "qor.Automation.ClassFactory", "CreateObject", "b", "false"};
    },
    [](const QString &c, const QString &p, const QString &i, const QString &prop) {
        return QStringList{"--user", "--timeout=15", "get-property", "--", c, p, i, prop};
    },
    [](const QString &c, const QString &p, const QString &i, const QString &prop, const QString &sig, const QString &v) {
        return QStringList{"--user", "--timeout=15", "set-property", "--", c, p, i, prop, sig, v};
    },
    [](const QString &c, const QString &p, const QString &i, int cmd, int cls, const QString &name) {
        return QStringList{"--user", "--timeout=15", "call", "--", c, p, i, "SendCommand", "ins", QString::number(cmd), QString::number(cls), name};
    },
    [](const QString &c, const QString &p) {
        return QStringList{"--user", "--timeout=15", "call", "--", c, p, "qor.Automation.Object", "Release"};
    },
};

// Runs each test once per tool, against a server started for that test under a class of its own.
class BusTools : public ::testing::TestWithParam<const BusTool *> {
protected:
    void SetUp() override
    {
        outproc_test::app();
        if (!outproc_test::haveTool(GetParam()->program))
            GTEST_SKIP() << GetParam()->program << " is not installed";
        classId = outproc_test::uniqueClassId();
        iface = busNamesOf(classId).interfaceName;
        ClientOptions o;
        o.programPath = outproc_test::testServerPath();
        o.programArguments = {"--class", classId, "--log", log.path()};
        // The tools know only the class and not the program, so the server has to be serving
        // before their first call.
        ASSERT_TRUE(ensureServed(classId, o));
    }
    outproc_test::ToolResult run(const QStringList &args) { return runTool(GetParam()->program, args); }
    // Cuts the object's path out of either tool's output: ('/Application/1',) from gdbus and o
    // "/Application/1" from busctl both give /Application/1, as the text ends at the next quote or
    // space. Without a path the result is empty.
    QString createObject()
    {
        const auto r = run(GetParam()->create(classId));
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        const qsizetype at = r.out.indexOf("/Application/");
        return at < 0 ? QString() : r.out.mid(at).section(QRegularExpression("['\"\\s]"), 0, 0);
    }

    ServerLog log;
    QString classId, iface;
};
} // namespace

TEST_P(BusTools, DriveTheServerLikeAHost)
{
    const BusTool &t = *GetParam();
    const QString path = createObject();
    ASSERT_EQ(path, "/Application/1");

    // Remote is a Boolean that travels as an int16, with -1 for True.
    struct {
        const char *prop, *sig, *value, *shown;
    } roundTrips[] = {
        {"Height", "i", "1234", "1234"},
        {"Remote", "n", "-1", "-1"},
        {"NetworkInterfaceName", "s", "LON1", "LON1"},
    };
    // Set and get are separate processes, so a value that is read back must have been kept by the
    // server.
    for (const auto &rt : roundTrips) {
        auto r = run(t.set(classId, path, iface, rt.prop, rt.sig, rt.value));
        EXPECT_EQ(r.exitCode, 0) << rt.prop << ": " << r.err.toStdString();
        r = run(t.get(classId, path, iface, rt.prop));
        EXPECT_TRUE(r.out.contains(rt.shown)) << rt.prop << ": " << r.out.toStdString();
    }

    auto r = run(t.set(classId, path, iface, "Version", "s", "9.9"));
    EXPECT_NE(r.exitCode, 0);
    // The first two are the same 32 bits, written as a signed decimal and as hexadecimal.
    for (const char *part : {"-2147201502", "0x80044E22", "Write not supported. This property is read-only"})
        EXPECT_TRUE(r.err.contains(part)) << part << " missing in: " << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(classId)) << r.err.toStdString();
    EXPECT_TRUE(run(t.get(classId, path, iface, "Version")).out.contains("1.2"));

    // A command that runs a nested event loop for 3 s; a second one meanwhile is refused.
    QProcess slow;
    // Started directly because run() returns only after its tool has ended, and the second command
    // must be sent before that.
    slow.start(t.program, t.send(classId, path, iface, 99, 30, "x"));
    // Without this wait the second command could arrive first and be accepted.
    ASSERT_TRUE(log.waitFor("begin 1 99 30 x"));
    r = run(t.send(classId, path, iface, 50, 0, "Net"));
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains("0x80010001")) << r.err.toStdString();
    ASSERT_TRUE(slow.waitForFinished(15000));
    EXPECT_EQ(slow.exitCode(), 0) << slow.readAllStandardError().toStdString();
    // The refused command must not have been started at all, so it may leave no "begin" line.
    EXPECT_FALSE(log.lines().contains("begin 1 50 0 Net"));

    r = run(t.release(classId, path));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Releasing the only object ends it first and then the process.
    EXPECT_TRUE(log.waitFor("terminate 1"));
    EXPECT_TRUE(log.waitFor("exit"));
}

// The last argument names each instance after its tool, as in
// Clients/BusTools.DriveTheServerLikeAHost/gdbus.
INSTANTIATE_TEST_SUITE_P(Clients, BusTools, ::testing::Values(&gdbus, &busctl),
                         [](const auto &info) { return std::string(info.param->program); });
