/*
 * Checks when ParsedFileCache parses a file and when it hands back an earlier result. The
 * fixture's parser returns its input and counts its calls, so the tests can compare the number of
 * parses after a chosen sequence of writes and lookups, and in most cases the bytes too.
 */
#include "system/ParsedFileCache.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

using namespace qor::sys;

namespace {
struct ParsedFileCacheTest : ::testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("a.ini"));
    int parses = 0;
    // Parses the bytes to themselves, counting.
    std::function<QByteArray(const QByteArray &)> parse = [this](const QByteArray &b) {
        ++parses;
        return b;
    };

    void write(const QString &to, const QByteArray &bytes)
    {
        QFile f(to);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray get(ParsedFileCache<QByteArray> &cache)
    {
        auto p = cache.get(path);
        // A null result becomes a text none of the tests writes, so it differs from an empty file.
        return p ? *p : QByteArray("<none>");
    }
};
} // namespace

TEST_F(ParsedFileCacheTest, ASettledFileIsParsedOnceAndAgainWhenItChanges)
{
    // With 0 as the settling time, a file just written can be served from the cache at once.
    ParsedFileCache<QByteArray> cache(parse, 0);
    write(path, "one");
    EXPECT_EQ(get(cache), "one");
    EXPECT_EQ(get(cache), "one");
    EXPECT_EQ(parses, 1);

    write(path, "three"); // another size
    EXPECT_EQ(get(cache), "three");
    const QString other = dir.filePath(QStringLiteral("b.ini"));
    // As long as "three", so the size gives nothing away; the rename puts a different file under
    // the path.
    write(other, "THREE");
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0); // another file
    EXPECT_EQ(get(cache), "THREE");
    EXPECT_EQ(parses, 3);

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(get(cache), "<none>");
    EXPECT_EQ(cache.get(dir.path()), nullptr); // a folder
}

// Written moments ago, a file may change again without its size or times showing it: it is read
// on every lookup until it has settled, and parsed again whenever its bytes differ.
TEST_F(ParsedFileCacheTest, AFileChangedJustNowIsReadOnEveryLookupAndParsedWhenItsBytesChange)
{
    ParsedFileCache<QByteArray> cache(parse);
    write(path, "aaaa");
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    // Putting the old times back leaves "bbbb" with the same size and modification second as
    // "aaaa"; the bytes have to tell them apart.
    const utimbuf times{before.st_atime, before.st_mtime};
    EXPECT_EQ(get(cache), "aaaa");
    write(path, "bbbb");
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
    EXPECT_EQ(get(cache), "bbbb");
    EXPECT_EQ(get(cache), "bbbb");
    EXPECT_EQ(parses, 2);
    write(path, "aaaa");
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
    EXPECT_EQ(get(cache), "aaaa");
    // Going back to "aaaa" costs a third parse: its first result was replaced by that of "bbbb".
    EXPECT_EQ(parses, 3);
}

TEST_F(ParsedFileCacheTest, OnlyTheMostRecentlyUsedFilesAreKept)
{
    ParsedFileCache<QByteArray> cache(parse, 0, 2);
    const QString a = dir.filePath("a"), b = dir.filePath("b"), c = dir.filePath("c");
    for (const QString &p : {a, b, c})
        write(p, p.toUtf8());
    cache.get(a);
    cache.get(b);
    // Makes b the least recently used of the two kept files.
    cache.get(a);
    cache.get(c); // b goes
    EXPECT_EQ(parses, 3);
    cache.get(a);
    cache.get(c);
    EXPECT_EQ(parses, 3);
    cache.get(b);
    EXPECT_EQ(parses, 4);
}
