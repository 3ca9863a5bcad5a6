// The test server driven by the host side (RemoteObject): property round trips, the read-only
// error, refused re-entrant commands and the process's lifetime. The objects are bound to this
// process's connection, so a failed test still leaves no server behind.
#include "OutprocTestSupport.h"
#include "outproc/AutomationClient.h"
#include "outproc/DBusErrors.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>

using namespace qor;
using namespace qor::outproc;
using outproc_test::ServerLog;

namespace {
// Gives each test a fresh class and log but starts nothing: the server comes up with the test's
// first create() or ensureServed().
class HostSide : public ::testing::Test {
protected:
    void SetUp() override
    {
        outproc_test::app();
        classId = outproc_test::uniqueClassId();
        options.programPath = outproc_test::testServerPath();
        options.programArguments = {"--class", classId, "--log", log.path()};
        options.callTimeoutMs = 20000;
    }
    std::unique_ptr<RemoteObject> create() { return RemoteObject::create(classId, options); }

    ServerLog log;
    QString classId;
    ClientOptions options;
};

// Turns a raised VbError into a value to compare. Number 0 stands for no error, so an error that
// fails to appear shows up as a failed comparison; exceptions of other types pass through.
VbError errorOf(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const VbError &e) {
        return e;
    }
    return VbError(0);
}
} // namespace

TEST_F(HostSide, PropertiesRoundTripAndReadOnlyPropertiesRefuseWrites)
{
    auto app = create();
    EXPECT_TRUE(app->startedProgram());
    EXPECT_EQ(app->path(), "/Application/1");
    ASSERT_TRUE(log.waitFor("initialize 1"));

    const struct {
        const char *name;
        Variant value;
    } writable[] = {
        {"Height", int32_t(4321)}, {"Left", int32_t(-15)}, {"Top", int32_t(99)}, {"Width", int32_t(5000)},
        {"Minimized", VbTrue}, {"Remote", VbTrue}, {"NetworkInterfaceName", "LON1"}, {"Visible", VbFalse},
    };
    for (const auto &w : writable) {
        app->set(w.name, w.value);
        EXPECT_EQ(app->get(w.name), w.value) << w.name;
    }
    // True has to come back as a Boolean and not as the number -1.
    EXPECT_EQ(app->get("Remote").type(), Variant::Type::Boolean);
    app->set("Height", "2500"); // coerced on arrival, as a late-bound let would
    EXPECT_EQ(app->get("Height"), Variant(int32_t(2500)));
    EXPECT_EQ(errorOf([&] { app->set("Height", "tall"); }).number(), ErrNo::TypeMismatch);

    // This write raises no error, yet the property reads back empty, so it cannot stand in the
    // table above.
    app->set("NetworkName", "Net");
    EXPECT_EQ(app->get("NetworkName"), Variant(""));

    for (const char *name : {"LcaVersion", "ManufacturerId", "ManufacturerName", "Name", "Version"}) {
        // Read before the attempt, to show afterwards that the refused write changed nothing.
        const Variant before = app->get(name);
        const VbError e = errorOf([&] { app->set(name, "changed"); });
        EXPECT_EQ(e.number(), int32_t(0x80044E22)) << name;
        EXPECT_EQ(e.source(), classId);
        EXPECT_EQ(e.description(), "Write not supported. This property is read-only");
        EXPECT_EQ(app->get(name), before);
    }
    EXPECT_EQ(app->get("LcaVersion"), Variant("1.50"));
    EXPECT_EQ(errorOf([&] { app->get("Colour"); }).number(), ErrNo::NotSupported);

    app->release();
    EXPECT_TRUE(log.waitFor("terminate 1"));
    EXPECT_TRUE(log.waitFor("exit"));
    // The local object outlives release(), but a call through it now raises an error.
    EXPECT_EQ(errorOf([&] { app->get("Name"); }).number(), TransportErr::ObjectDisconnected);
}

TEST_F(HostSide, ASecondCommandWhileOneRunsIsRefusedButPropertiesAreServed)
{
    auto app = create();
    app->sendCommand(13, 28, "N:Net/S:Sys/SS:Floor/D:Dev/L:Obj");
    EXPECT_TRUE(log.waitFor("begin 1 13 28 N:Net/S:Sys/SS:Floor/D:Dev/L:Obj"));
    // Command 13 has opened the test server's window, which would keep the process running after
    // the object's release; hiding it lets the server end with the test.
    app->set("Visible", VbFalse);

    // Command 99 runs a nested event loop (a modal message box) for 2 seconds.
    QDBusMessage slow = QDBusMessage::createMethodCall(classId, app->path(), busNamesOf(classId).interfaceName, "SendCommand");
    // The C++ types decide the D-Bus signature, here "ins"; without the cast, 20 would be sent as
    // an int32.
    slow << 99 << short(20) << QString("x");
    // Sent without waiting for the reply, so that this thread can make other calls while the
    // command runs.
    QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(slow, 20000);
    ASSERT_TRUE(log.waitFor("begin 1 99 20 x"));

    const VbError refused = errorOf([&] { app->sendCommand(50, 0, "Net"); });
    EXPECT_EQ(refused.number(), int32_t(0x80010001));
    EXPECT_EQ(refused.source(), classId);
    // Answered while command 99 is still in its nested loop: the refusal applies to commands, not
    // to property reads.
    EXPECT_EQ(app->get("Width"), Variant(int32_t(4000)));
    EXPECT_FALSE(log.lines().contains("begin 1 50 0 Net"));

    // The next command has to wait for this reply, or it would be refused like the one before.
    pending.waitForFinished();
    EXPECT_FALSE(pending.isError()) << pending.error().message().toStdString();
    app->sendCommand(50, 0, "Net"); // accepted once the first has returned
    EXPECT_TRUE(log.waitFor("end 1 50"));
}

// The process ends only when it has neither an object nor an open window. The test removes the
// first object, then the window, then the second object, and expects "exit" only after the last
// step.
TEST_F(HostSide, AnOpenWindowKeepsTheProcessAfterRelease)
{
    auto first = create();
    first->sendCommand(13, 28, "Net/Sys/Sub/Dev/Obj"); // the test server's "window" opens
    first->release();
    ASSERT_TRUE(log.waitFor("terminate 1"));
    // Passes by waiting the full 800 ms without seeing the line.
    EXPECT_FALSE(log.waitFor("exit", 800));

    auto second = create(); // served by the same process
    EXPECT_FALSE(second->startedProgram());
    // Still True although the object that opened the window is gone: the window outlives it and is
    // seen through the new object.
    EXPECT_EQ(second->get("Visible"), Variant(VbTrue));
    second->set("Visible", VbFalse); // the window closes
    // The window is closed, but the second object still holds the process.
    EXPECT_FALSE(log.waitFor("exit", 500));
    second.reset(); // released by its destructor
    EXPECT_TRUE(log.waitFor("terminate 2"));
    EXPECT_TRUE(log.waitFor("exit"));
}

TEST_F(HostSide, ObjectsOfAHostThatLeavesTheBusAreReleased)
{
    ASSERT_TRUE(outproc_test::haveTool("gdbus"));
    // gdbus is given no program to start, so the server must be up beforehand. The "true" below
    // binds the new object to gdbus's connection.
    EXPECT_TRUE(ensureServed(classId, options));
    // gdbus leaves the bus right after its call: the object bound to it goes with it.
    const auto r = outproc_test::runTool("gdbus", {"call", "--session", "--timeout", "10", "--dest", classId,
                                                   "--object-path", "/Application", "--method",
                                                   "qor.Automation.ClassFactory.CreateObject", "true"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(log.waitFor("initialize 1"));
    EXPECT_TRUE(log.waitFor("terminate 1"));
    EXPECT_TRUE(log.waitFor("exit"));
}

TEST_F(HostSide, AProgramStartedForAHostThatNeverCreatesAnObjectEnds)
{
    // A child receives its environment when it is started, so the variable is set before
    // ensureServed() and can be removed right after it.
    qputenv("QOR_TEST_SERVER_FIRST_OBJECT_MS", "300");
    EXPECT_TRUE(ensureServed(classId, options));
    qunsetenv("QOR_TEST_SERVER_FIRST_OBJECT_MS");
    EXPECT_TRUE(log.waitFor("serving"));
    EXPECT_TRUE(log.waitFor("exit", 5000));
}

TEST_F(HostSide, AProgramThatCannotServeIsReportedAsCantCreateObject)
{
    // Covers three failures in turn: no program to start, a program that ends early, and one that
    // runs on but serves another class.
    ClientOptions none = options;
    none.programPath.clear();
    EXPECT_EQ(errorOf([&] { RemoteObject::create(classId, none); }).number(), ErrNo::CantCreateObject);
    none.programPath = "/bin/true"; // starts, but ends without serving the class
    // Long enough that the program's end is reported and not the time limit.
    none.startTimeoutMs = 30000;
    const VbError e = errorOf([&] { RemoteObject::create(classId, none); });
    EXPECT_EQ(e.number(), ErrNo::CantCreateObject);
    EXPECT_EQ(e.description(), QString("/bin/true ended before it served %1").arg(classId));

    // A program that lives on serving another class: the host gives up at its time limit.
    qputenv("QOR_TEST_SERVER_FIRST_OBJECT_MS", "1500"); // then it ends by itself
    ClientOptions other = options;
    other.programArguments = {"--class", outproc_test::uniqueClassId()};
    // Far below the 1500 ms that the program stays without an object, so the limit passes while it
    // is still running.
    other.startTimeoutMs = 300;
    const VbError late = errorOf([&] { RemoteObject::create(classId, other); });
    qunsetenv("QOR_TEST_SERVER_FIRST_OBJECT_MS");
    EXPECT_EQ(late.description(), QString("%1 did not serve %2 within 300 ms").arg(other.programPath, classId));
}

TEST(StartedByHand, TheProgramDoesNotServeItsClass)
{
    outproc_test::app();
    ServerLog log;
    // Neither -Embedding nor /Automation is passed, so the command line does not ask for
    // automation.
    const auto r = outproc_test::runTool(outproc_test::testServerPath(), {"--class", outproc_test::uniqueClassId(), "--log", log.path()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The whole log is compared, so a "serving" line would fail the test.
    EXPECT_EQ(log.lines(), QStringList{"started by hand"});
}
