#include "LnsFixture.h"

#include "lns/WalWatch.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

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

// A connection learns of commits from the log's shared index without asking the kernel; the
// stamp still moves with every commit, of another process too, and also when the log was started
// over and has grown back to the very length it had at the last look.
TEST_F(WalWatchTest, TheChangeStampMovesWithEveryCommitOfAnyProcess)
{
    NetworkDb other(dbPath, NetworkDb::OpenMode::Existing);
    const auto first = other.changeStamp();
    model->findNetwork("Net");
    EXPECT_EQ(other.changeStamp(), first);

    const QString tool = QCoreApplication::applicationDirPath() + "/qor-nettool";
    ASSERT_TRUE(QFile::exists(tool)) << "qor-nettool is not built beside the tests";
    QProcess p;
    p.start(tool, {"nv-tag", "--db", dbPath, "Net/Building/Dev1/LampActuator/nvoLampState", "12"});
    ASSERT_TRUE(p.waitForFinished(20000));
    ASSERT_EQ(p.exitCode(), 0);
    const auto second = other.changeStamp();
    EXPECT_NE(second, first);
    EXPECT_EQ(other.changeStamp(), second);

    auto startLogOver = [&] { firstRow(db->prepare("PRAGMA wal_checkpoint(TRUNCATE)"), [](Statement &) {}); };
    const QString log = dbPath + "-wal";
    model->setSetting("a", "0");
    startLogOver();
    model->setSetting("a", "1");
    const qint64 length = QFileInfo(log).size();
    const auto third = other.changeStamp();
    EXPECT_NE(third, second);
    startLogOver();
    model->setSetting("a", "2");
    ASSERT_EQ(QFileInfo(log).size(), length);
    EXPECT_NE(other.changeStamp(), third);
}
