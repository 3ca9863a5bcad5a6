/*
 * Checks how value changes of monitored NVs reach the update handler of an ObjectServer. The
 * fixture opens the session chain and installs a handler that records each call in `updates`; the
 * tests then change values through the separate `model` connection, through the server's own
 * objects, or with the network tool in another process. Updates are delivered by the event loop,
 * so a test has to run it with waitForUpdates or settle before it can judge what arrived or stayed
 * away.
 */
#include "LnsFixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

using namespace lnstest;

namespace {
// One call of the handler. It holds a reference to the NV, and atMs is read from the fixture's
// clock, which starts in SetUp.
struct Update {
    int32_t tag;
    QString value;
    ObjectRef nv;
    qint64 atMs;
};
} // namespace

class MonitorTest : public LnsFixture {
protected:
    void SetUp() override
    {
        LnsFixture::SetUp();
        openChain();
        clock.start();
        server->setUpdateHandler([this](int32_t tag, const QString &value, const ObjectRef &nv) {
            updates.push_back(Update{tag, value, nv, clock.elapsed()});
        });
        lampState = nv(1);
        // The database id of the same NV that lampState stands for, so a test can change the value
        // without going through the server. Index 1 is LampActuator; index 0 is NodeObject.
        lampStateId = model->nvByIndex(model->deviceObjects(deviceId)[1].id, 1)->id;
    }
    // ActivateBoundUpdate's steps.
    void activate(const ObjectRef &v, int16_t tag)
    {
        system->put(5, Variant(int16_t(0)));
        v->put(31, Variant(true));
        v->put(41, Variant(true));
        v->put(42, Variant(true));
        v->put(24, Variant("RAW"));
        v->put(31, Variant(false));
        // Member 30 takes the tag that comes back with each update. A non-zero tag turns
        // monitoring on, and the tests put 0 to turn it off.
        v->put(30, Variant(tag));
    }
    // Returns as soon as n updates are there, or false after ms milliseconds. It does not notice
    // surplus updates, so a test that needs an exact count calls settle afterwards.
    bool waitForUpdates(size_t n, int ms = 3000)
    {
        QElapsedTimer t;
        t.start();
        while (updates.size() < n && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return updates.size() >= n;
    }
    // Runs the event loop for the whole time, whatever arrives. This gives an unwanted update the
    // chance to show up before a test claims there is none.
    void settle(int ms = 150)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Writes over the model's own connection, so the server can learn of the change only through
    // the database.
    void deviceSends(const QByteArray &raw) { model->setNvRaw(lampStateId, raw, "device"); }

    QElapsedTimer clock;
    std::vector<Update> updates;
    ObjectRef lampState;
    int64_t lampStateId = 0;
};

TEST_F(MonitorTest, UpdatesFromAnotherConnectionArriveThroughTheEventLoop)
{
    activate(lampState, 1000);
    deviceSends(QByteArray("\x64\x01", 2));
    QThread::msleep(60); // a blocking pause delivers nothing
    EXPECT_TRUE(updates.empty());
    ASSERT_TRUE(waitForUpdates(1));
    EXPECT_EQ(updates[0].tag, 1000);
    EXPECT_EQ(updates[0].value, "100\t1");
    EXPECT_EQ(updates[0].nv, lampState);
    deviceSends(QByteArray("\x64\x01", 2)); // the same value again: no change, no update
    // The explicit length is needed: without it the byte array would end at the first zero byte
    // and be empty.
    deviceSends(QByteArray("\x00\x00", 2));
    ASSERT_TRUE(waitForUpdates(2));
    settle();
    EXPECT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[1].value, "0\t0");
}

TEST_F(MonitorTest, ValueTextFollowsTheFormatAtDeliveryAndOwnWritesOfAMonitoredNvAreReported)
{
    activate(lampState, 7);
    // The format changes after monitoring began but before the write, and the update must use the
    // new one: "0a" goes in and "0A" comes out, with the closing tab of RAW_HEX.
    lampState->put(24, Variant("RAW_HEX"));
    lampState->put(20, Variant("0a\t01\t"));
    ASSERT_TRUE(waitForUpdates(1));
    EXPECT_EQ(updates[0].tag, 7);
    EXPECT_EQ(updates[0].value, "0A\t01\t");
    // The other NV is not monitored: writing it raises nothing.
    nv(2)->put(24, Variant("RAW"));
    nv(2)->put(20, Variant("1\t1"));
    settle();
    EXPECT_EQ(updates.size(), 1u);
}

TEST_F(MonitorTest, NoUpdateAfterTagZeroOrAfterClose)
{
    activate(lampState, 1000);
    lampState->put(30, Variant(int16_t(0)));
    deviceSends(QByteArray("\x01\x01", 2));
    settle();
    EXPECT_TRUE(updates.empty());

    activate(lampState, 1000);
    deviceSends(QByteArray("\x02\x01", 2));
    system->call(56); // closed before the event loop ran: the queued change is dropped
    settle();
    EXPECT_TRUE(updates.empty());
    // An NV object held from before the close must raise, not quietly accept a tag for a session
    // that has ended.
    EXPECT_EQ(errorOf([&] { lampState->put(30, Variant(int16_t(1000))); }), LnsErr::ObjectClosed);
}

TEST_F(MonitorTest, SeveralMonitoredNvsKeepTheirTags)
{
    activate(lampState, 1);
    // Also NV number 1, but of another object, so the two monitored NVs can be told apart only by
    // object and tag.
    ObjectRef status = nv(1, "NodeObject");
    activate(status, 2);
    int64_t statusId = model->nvByIndex(model->deviceObjects(deviceId)[0].id, 1)->id;
    model->setNvRaw(statusId, QByteArray("\x05", 1), "device");
    deviceSends(QByteArray("\x03\x01", 2));
    ASSERT_TRUE(waitForUpdates(2));
    // Compared as a set because the order in which the two updates arrive is not part of the
    // promise; each value must still carry its own tag.
    std::set<std::pair<int32_t, QString>> got{{updates[0].tag, updates[0].value}, {updates[1].tag, updates[1].value}};
    EXPECT_EQ(got, (std::set<std::pair<int32_t, QString>>{{1, "3\t1"}, {2, "5"}}));
}

TEST_F(MonitorTest, TheNetworkToolInAnotherProcessReachesTheMonitor)
{
    QString tool = QCoreApplication::applicationDirPath() + "/qor-nettool";
    ASSERT_TRUE(QFile::exists(tool)) << "qor-nettool is not built beside the tests";
    activate(lampState, 1000);
    QProcess p;
    qint64 started = clock.elapsed();
    p.start(tool, {"nv-set", "--db", dbPath, "Net/Building/Dev1/LampActuator/nvoLampState", "200 1"});
    // The long limit leaves time for the other process to start and open the database.
    ASSERT_TRUE(waitForUpdates(1, 10000)) << p.readAllStandardError().toStdString();
    p.waitForFinished();
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(updates[0].value, "200\t1");
    std::cout << "update seen " << updates[0].atMs - started << " ms after the tool started\n";

    // With the tag at 0 a second write by the tool must add nothing, so the count stays at 1.
    lampState->put(30, Variant(int16_t(0)));
    p.start(tool, {"nv-set", "--db", dbPath, "Net/Building/Dev1/LampActuator/nvoLampState", "0 0"});
    p.waitForFinished();
    settle(300);
    EXPECT_EQ(updates.size(), 1u);
    auto journal = model->journalRows();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back().process, "qor-nettool");
}

TEST_F(MonitorTest, AHandlerMayCloseAndReleaseEverything)
{
    activate(lampState, 1000);
    ObjectRef status = nv(1, "NodeObject");
    activate(status, 2);
    int calls = 0;
    // Replaces the handler from SetUp, so `updates` stays empty here and `calls` does the
    // counting.
    server->setUpdateHandler([&](int32_t, const QString &, const ObjectRef &) {
        ++calls;
        // What EndApp does: close, then drop every reference, from inside the event.
        server->call("Close");
        lampState.reset();
        status.reset();
        subsystem.reset();
        system.reset();
        network.reset();
        // The handler drops the fixture's reference to the server that is calling it, so delivery
        // must cope with losing that reference before the handler returns.
        server.reset();
    });
    int64_t statusId = model->nvByIndex(model->deviceObjects(deviceId)[0].id, 1)->id;
    // Both values change before the event loop runs, so two updates are due when the first call
    // closes the session.
    model->setNvRaw(statusId, QByteArray("\x05", 1), "device");
    deviceSends(QByteArray("\x09\x01", 2));
    settle(200);
    EXPECT_EQ(calls, 1); // the second queued update is dropped with the session
}
