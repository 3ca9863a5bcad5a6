// A host that never releases: the objects per process are capped, and unbound objects whose
// clients have all left the bus are released after the idle time, while those of a client still
// on the bus stay.
#include "OutprocTestSupport.h"
#include "outproc/CallWithEvents.h"
#include "outproc/AutomationServer.h"
#include "outproc/DBusErrors.h"

#include <QDBusConnection>
#include <QDBusMessage>

using namespace qor;
using namespace qor::outproc;
using namespace outproc_test;

namespace {
QDBusMessage createUnbound(const QDBusConnection &client, const QString &classId)
{
    QDBusMessage create = QDBusMessage::createMethodCall(classId, QStringLiteral("/Application"),
                                                         QLatin1String(ClassFactoryInterface), QStringLiteral("CreateObject"));
    create << false;
    return qor::outproc::callWithEvents(client, create, 5000);
}
} // namespace

TEST(ObjectLimit, CreationsBeyondTheCapAreRefusedAndUnboundObjectsOfLeftClientsAreReleased)
{
    app();
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    ServerClass cls;
    cls.classId = uniqueClassId();
    cls.initialize = [] { return std::static_pointer_cast<Dispatch>(std::make_shared<ScriptObject>()); };
    cls.endProcess = [] {};
    cls.maxObjects = 3;
    cls.unboundIdleMs = 100;
    AutomationServer server(cls);
    server.start();

    // A connection is closed once its last handle is gone: each client lives in a scope of its own.
    auto staying = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("limit-staying")));
    {
        QDBusConnection leaving = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("limit-leaving"));
        for (QDBusConnection *client : {&leaving, &leaving, staying.get()})
            ASSERT_EQ(createUnbound(*client, cls.classId).type(), QDBusMessage::ReplyMessage);

        const QDBusMessage refused = createUnbound(leaving, cls.classId);
        ASSERT_EQ(refused.type(), QDBusMessage::ErrorMessage);
        const VbError e = errorFromReply(refused);
        EXPECT_EQ(e.number(), ErrNo::CantCreateObject);
        EXPECT_TRUE(e.description().contains(QStringLiteral("at most 3 objects"))) << e.description().toStdString();
        EXPECT_EQ(server.objectCount(), 3);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("limit-leaving"));
    EXPECT_TRUE(waitUntil([&] { return server.objectCount() == 1; }));
    EXPECT_EQ(server.objectCount(), 1); // the staying client's object outlives the idle time
    EXPECT_EQ(createUnbound(*staying, cls.classId).type(), QDBusMessage::ReplyMessage);
    staying.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("limit-staying"));
    EXPECT_TRUE(waitUntil([&] { return server.objectCount() == 0; }));
}
