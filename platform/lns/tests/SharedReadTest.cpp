// The object model's reads until the event loop next waits for events share one snapshot of the
// database; what another connection writes meanwhile is still seen by the next member call, and
// what the model writes is committed at once.
#include "LnsFixture.h"

#include <QEventLoop>
#include <QTimer>

using namespace lnstest;

namespace {
class SharedReadTest : public LnsFixture {
protected:
    void SetUp() override
    {
        LnsFixture::SetUp();
        openChain();
        level = cp(2);
        level->put(9, Variant("RAW"));
        levelId = model->cpByIndex(model->deviceObjects(deviceId)[1].id, 2)->id;
    }
    // Frames of the write-ahead log, and those a checkpoint could copy into the database (a
    // snapshot still read holds later ones back).
    std::pair<int64_t, int64_t> checkpoint()
    {
        Statement &s = db->prepare("PRAGMA wal_checkpoint(PASSIVE)");
        std::pair<int64_t, int64_t> r;
        firstRow(s, [&](Statement &row) { r = {row.intAt(1), row.intAt(2)}; });
        return r;
    }
    ObjectRef level;
    int64_t levelId = 0;
};
} // namespace

TEST_F(SharedReadTest, AWriteOfAnotherConnectionIsSeenByTheNextCall)
{
    EXPECT_EQ(level->get(5).toString(), "1\t44");
    model->setCpRaw(levelId, QByteArray("\x02\x03", 2), "device");
    EXPECT_EQ(level->get(5).toString(), "2\t3");
    model->setCpRaw(levelId, QByteArray("\x04\x05", 2), "device");
    model->setDeviceReachable(deviceId, false, "test");
    EXPECT_EQ(errorOf([&] { level->get(5); }), LnsErr::DeviceUnreachable);
}

TEST_F(SharedReadTest, CpsReadWithAnotherOfTheirObjectAreReadAgainAfterAWriteOfAnotherConnection)
{
    // The fixture asked for CP 2 in this snapshot: asking for a second CP of the same object reads
    // all of the object's CPs together, and keeps them for the snapshot.
    ObjectRef first = cp(1);
    first->put(9, Variant("RAW"));
    EXPECT_EQ(level->get(5).toString(), "1\t44");
    const CpRow row = *model->cpByIndex(model->deviceObjects(deviceId)[1].id, 1);
    model->setCpRaw(row.id, QByteArray(row.size * row.elements, '\x05'), "device");
    EXPECT_EQ(first->get(5).toString(), QStringList(row.size * row.elements, "5").join('\t'));

    db->prepare("DELETE FROM cp WHERE id = ?1").bind(1, row.id).run();
    EXPECT_EQ(errorOf([&] { first->get(5); }), LnsErr::ItemNotFound);
    EXPECT_EQ(errorOf([&] { cp(1); }), LnsErr::ItemNotFound);
    EXPECT_EQ(level->get(5).toString(), "1\t44");
}

TEST_F(SharedReadTest, AWriteOfTheModelIsCommittedAtOnce)
{
    EXPECT_EQ(level->get(5).toString(), "1\t44");
    level->put(5, Variant("7\t8"));
    EXPECT_EQ(model->cp(levelId).raw, QByteArray("\x07\x08", 2)); // another connection, no event loop turn
    system->put(5, Variant(int16_t(1)));
    EXPECT_EQ(level->get(5).toString(), "7\t8");
    level->put(5, Variant("9\t10"));
    EXPECT_EQ(model->cp(levelId).raw, QByteArray("\x09\x0a", 2));
}

TEST_F(SharedReadTest, TheSnapshotIsLetGoWhenTheEventLoopWaits)
{
    level->get(5);
    model->setSetting("a", "1"); // frames after the snapshot the object model still holds
    const auto held = checkpoint();
    EXPECT_LT(held.second, held.first);
    // Events let run in the middle of the work (a progress bar's repaint) keep it.
    QCoreApplication::processEvents();
    EXPECT_EQ(checkpoint(), held);
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    const auto free = checkpoint();
    EXPECT_EQ(free.second, free.first);
}
