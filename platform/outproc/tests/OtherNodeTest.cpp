/*
 * Checks that a program can answer on D-Bus paths of its own beside the class it serves. Extra
 * nodes are handed to the server with serveAlso() before start(), and a client on a second
 * connection then calls them and the class factory. Server and client share this process and
 * thread, so calls go through callWithEvents(), which lets the server answer while the client
 * waits.
 */
#include "OutprocTestSupport.h"
#include "outproc/CallWithEvents.h"
#include "outproc/AutomationServer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

using namespace qor;
using namespace qor::outproc;
using namespace outproc_test;

namespace {
// A node of the program's own: answers Ping with its path.
class EchoNode : public QDBusVirtualObject {
public:
    QString introspect(const QString &) const override { return QStringLiteral("<node/>"); }
    // Returning true tells Qt that the message was handled, which holds only for a method call
    // whose reply could be sent. The member is not examined, so any method name gets the path
    // back.
    bool handleMessage(const QDBusMessage &m, const QDBusConnection &bus) override
    {
        return m.type() == QDBusMessage::MethodCallMessage && bus.send(m.createReply(QStringLiteral("echo ") + m.path()));
    }
};

QDBusMessage callOn(const QDBusConnection &bus, const QString &name, const QString &path, const QString &member)
{
    return qor::outproc::callWithEvents(bus, QDBusMessage::createMethodCall(name, path, QStringLiteral("test.Echo"), member), 5000);
}
} // namespace

// The server covers every path of its connection; another node of the program gets the messages
// for its own path, and the class is served as before.
TEST(OtherNode, MessagesForItsPathReachItAndTheClassIsStillServed)
{
    app();
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    ServerClass cls;
    cls.classId = uniqueClassId();
    cls.initialize = [] { return std::static_pointer_cast<Dispatch>(std::make_shared<ScriptObject>()); };
    // Does nothing, as the process the server would end is the test itself.
    cls.endProcess = [] {};
    AutomationServer server(cls);
    EchoNode node;
    server.serveAlso(QStringLiteral("/test/Echo"), &node);
    // A path given without a node has to behave like an unknown one, and the call below expects
    // UnknownObject.
    server.serveAlso(QStringLiteral("/test/None"), nullptr);
    server.start();

    const QDBusConnection client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other-node-test"));
    const QDBusMessage echo = callOn(client, cls.classId, QStringLiteral("/test/Echo"), QStringLiteral("Ping"));
    ASSERT_EQ(echo.type(), QDBusMessage::ReplyMessage) << echo.errorMessage().toStdString();
    EXPECT_EQ(echo.arguments().value(0).toString(), "echo /test/Echo");
    EXPECT_EQ(callOn(client, cls.classId, QStringLiteral("/test/None"), QStringLiteral("Ping")).errorName(),
              "org.freedesktop.DBus.Error.UnknownObject");

    QDBusMessage create = QDBusMessage::createMethodCall(cls.classId, QStringLiteral("/Application"),
                                                         QLatin1String(ClassFactoryInterface), QStringLiteral("CreateObject"));
    create << false;
    // The extra paths must not have taken over the factory's path, so creating an object still has
    // to succeed.
    const QDBusMessage created = qor::outproc::callWithEvents(client, create, 5000);
    EXPECT_EQ(created.type(), QDBusMessage::ReplyMessage) << created.errorMessage().toStdString();
}
