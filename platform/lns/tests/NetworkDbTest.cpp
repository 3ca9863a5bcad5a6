/*
 * Checks the network database with several connections to one file, and the rules for names. The
 * first two tests open further NetworkDb objects beside the fixture's own and count journal rows
 * to see which writes went through. The last one works on the fixture's model alone.
 */
#include "LnsFixture.h"

#include <thread>

using namespace lnstest;

using NetworkDbTest = LnsFixture;

TEST_F(NetworkDbTest, ConcurrentWritersLoseNothing)
{
    auto lamp = model->deviceObjects(deviceId)[1];
    int64_t levelId = model->cpByIndex(lamp.id, 2)->id;
    constexpr int kWrites = 100;
    // Each writer opens its own connection and model, so the three compete for the file as
    // separate programs would. An exception in one of the threads, such as a lock that never came
    // free, would end the whole test program.
    auto writer = [&](int who) {
        NetworkDb conn(dbPath, NetworkDb::OpenMode::Existing);
        NetworkModel m(conn);
        for (int i = 0; i < kWrites; ++i)
            m.setCpRaw(levelId, QByteArray(2, char(who)), QStringLiteral("writer %1").arg(who));
    };
    std::thread a(writer, 1), b(writer, 2);
    writer(3);
    a.join();
    b.join();
    // Three writers with 100 writes each must give 300 rows, although each writer repeats the same
    // value.
    EXPECT_EQ(model->journalRows().size(), size_t(3 * kWrites));
}

TEST_F(NetworkDbTest, ALockedDatabaseGivesAClearError)
{
    NetworkDb other(dbPath, NetworkDb::OpenMode::Existing);
    // Keeps the wait for the lock short, as the holder cannot let go before this attempt has
    // failed.
    other.setBusyTimeout(50);
    NetworkModel otherModel(other);
    db->transaction([&] {
        model->journal("test", "holder", "holds the write lock");
        // Caught inside the transaction: an exception that left the lambda would reach the
        // transaction that holds the lock.
        try {
            otherModel.journal("test", "other", "waits");
            ADD_FAILURE() << "wrote past the lock";
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), LnsErr::DatabaseError);
            EXPECT_TRUE(e.description().contains("locked")) << e.description().toStdString();
        }
    });
    otherModel.journal("test", "other", "after the lock");
    // The row written under the lock and the one after it; the refused attempt left nothing.
    EXPECT_EQ(model->journalRows().size(), 2u);
}

TEST_F(NetworkDbTest, NestedSubsystemsAndDuplicateNames)
{
    EXPECT_EQ(model->subsystemPath(*model->findSubsystem(systemId, "Building.Floor1")), "Building.Floor1");
    // A nested subsystem is found by its full path only, not by its last part.
    EXPECT_FALSE(model->findSubsystem(systemId, "Floor1"));
    EXPECT_EQ(errorOf([&] { model->createNetwork("Net", "Sys", {}); }), LnsErr::DuplicateName);
    EXPECT_EQ(errorOf([&] { model->addDevice(subsystemId, "Dev1", templateId); }), LnsErr::DuplicateName);
    EXPECT_EQ(errorOf([&] { model->addSubsystem(systemId, "A..B"); }), LnsErr::InvalidValue);
    // A failed multi-row change leaves nothing behind.
    EXPECT_EQ(model->networkNames(), QStringList{"Net"});
}
