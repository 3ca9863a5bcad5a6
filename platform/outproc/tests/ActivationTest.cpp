// Bus activation: with the service file installed, the first call of a host starts the program.
// The test runs its own bus daemon, whose service folder is a temporary one.
#include "OutprocTestSupport.h"
#include "outproc/AutomationClient.h"
#include "outproc/ServiceFile.h"
#include "outproc/SessionBus.h"

#include <QDBusConnection>

using namespace qor;
using namespace qor::outproc;

// The same creation is tried before and after the service file is installed, so only the file can
// account for the second one succeeding.
TEST(Activation, TheServiceFileLetsTheBusStartTheProgramOnFirstCall)
{
    outproc_test::app();
    QTemporaryDir dataHome;
    outproc_test::ServerLog log;
    const QString classId = outproc_test::uniqueClassId();

    // The daemon reads XDG_DATA_HOME when it starts, so dataHome has to exist first.
    auto daemon = outproc_test::startPrivateBus({{"XDG_DATA_HOME", dataHome.path()}});
    QDBusConnection bus = QDBusConnection::connectToBus(daemon->address(), "activation-test");
    ASSERT_TRUE(bus.isConnected());

    ClientOptions options; // no program path: only the bus may start it
    options.callTimeoutMs = 20000;
    try {
        RemoteObject::create(classId, options, bus);
        FAIL() << "created without a service file";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), ErrNo::CantCreateObject);
    }

    const QString folder = dataHome.filePath("dbus-1/services");
    installServiceFile(classId, outproc_test::testServerPath(), {"--class", classId, "--log", log.path()}, folder);
    // The service file was written after the daemon started, so the daemon is told to read its
    // configuration again before the next call.
    reloadBusConfiguration(bus);
    {
        // The object is released when app leaves this block; the server then has nothing left to
        // serve and logs "exit", which is awaited below.
        auto app = RemoteObject::create(classId, options, bus);
        EXPECT_TRUE(app->startedProgram());
        EXPECT_TRUE(log.waitFor("initialize 1"));
        EXPECT_EQ(app->get("Name"), Variant("Test Server"));
        app->sendCommand(50, 0, "Net");
        EXPECT_TRUE(log.waitFor("end 1 50"));
    }
    EXPECT_TRUE(log.waitFor("exit"));
    EXPECT_TRUE(removeServiceFile(classId, folder));
    // Drops Qt's own reference to the named connection; it closes once bus, the last handle, is
    // gone too.
    QDBusConnection::disconnectFromBus("activation-test");
}

TEST(Activation, AProgramTheHostNamesIsStartedByPathThoughTheBusCouldStartAnother)
{
    outproc_test::app();
    QTemporaryDir dataHome;
    // Both ways of starting use the same executable and the same class, so the log that gets
    // written is what tells them apart.
    outproc_test::ServerLog activated;
    outproc_test::ServerLog named;
    const QString classId = outproc_test::uniqueClassId();

    auto daemon = outproc_test::startPrivateBus({{"XDG_DATA_HOME", dataHome.path()}});
    QDBusConnection bus = QDBusConnection::connectToBus(daemon->address(), "activation-by-path-test");
    ASSERT_TRUE(bus.isConnected());
    const QString folder = dataHome.filePath("dbus-1/services");
    installServiceFile(classId, outproc_test::testServerPath(), {"--class", classId, "--log", activated.path()}, folder);
    reloadBusConfiguration(bus);

    ClientOptions options;
    options.callTimeoutMs = 20000;
    options.programPath = outproc_test::testServerPath();
    options.programArguments = {"--class", classId, "--log", named.path()};
    // The program started by path finds the bus through its environment, as a host's child does.
    const QByteArray outerBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", daemon->address().toUtf8());
    {
        auto app = RemoteObject::create(classId, options, bus);
        EXPECT_TRUE(app->startedProgram());
        EXPECT_TRUE(named.waitFor("initialize 1"));
    }
    EXPECT_TRUE(named.waitFor("exit"));
    qputenv("DBUS_SESSION_BUS_ADDRESS", outerBus);
    // An absence can only be watched for a time: 200 ms without "serving" in this log counts as
    // the bus not having started its program.
    EXPECT_FALSE(activated.waitFor("serving", 200));
    EXPECT_TRUE(removeServiceFile(classId, folder));
    QDBusConnection::disconnectFromBus("activation-by-path-test");
}
