#include "LnsFixture.h"

#include "lns/WalWatch.h"

#include <QElapsedTimer>

using namespace lnstest;

using WalWatchTest = LnsFixture;

TEST_F(WalWatchTest, TheGenerationMovesWithEveryWriteOfAnyConnectionAndOnlyThen)
{
    NetworkDb other(dbPath, NetworkDb::OpenMode::Existing);
    NetworkModel otherModel(other);
    WalWatch watch(dbPath + "-wal");
    ASSERT_TRUE(watch.valid());
    const uint64_t first = watch.generation();
    otherModel.findNetwork("Net"); // reads write nothing
    EXPECT_EQ(watch.generation(), first);
    otherModel.setSetting("a", "1"); // another connection's commit is seen at once
    const uint64_t second = watch.generation();
    EXPECT_NE(second, first);
    model->setSetting("b", "2");
    EXPECT_NE(watch.generation(), second);
}

TEST_F(WalWatchTest, OneWakeRunsFromTheEventLoopAfterWrites)
{
    WalWatch watch(dbPath + "-wal");
    int wakes = 0;
    watch.onWrite([&] { ++wakes; });
    model->setSetting("a", "1");
    model->setSetting("b", "2");
    watch.generation(); // writes seen here wake as well
    EXPECT_EQ(wakes, 0); // never from inside a write
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(wakes, 1);
    watch.onWrite({});
    const int seen = wakes;
    model->setSetting("a", "2");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(wakes, seen);
}

TEST_F(WalWatchTest, WithoutALogEveryQuestionAnswersChanged)
{
    WalWatch watch(dir.filePath("missing.qlns-wal"));
    EXPECT_FALSE(watch.valid());
    EXPECT_NE(watch.generation(), watch.generation());
}
