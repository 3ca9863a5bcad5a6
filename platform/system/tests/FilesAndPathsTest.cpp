/*
 * Checks temporary files, path helpers and the version record against a real file system and the
 * running kernel. Tests that need files work in a QTemporaryDir of their own, which is deleted
 * with its contents when the test ends, so they share none. Path and version cases with a fixed
 * answer are fed as plain text, while the program folder and the system version come from the
 * machine the tests run on.
 */
#include "system/Paths.h"
#include "system/TempFiles.h"
#include "system/VersionInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qor::sys;

TEST(TempFiles, EachCallCreatesANewEmptyPrivateFile)
{
    QTemporaryDir dir;
    QSet<QString> seen;
    // Repeats the call with the same arguments, so a name made from folder and prefix alone would
    // collide.
    for (int i = 0; i < 50; ++i) {
        const QString path = createTempFile(dir.path() + QLatin1Char('/'), QStringLiteral("Resources"));
        ASSERT_FALSE(path.isEmpty());
        EXPECT_FALSE(seen.contains(path));
        seen.insert(path);
        const QFileInfo info(path);
        EXPECT_EQ(info.absolutePath(), dir.path());
        // The prefix is cut to its first three letters: "Resources" gives "Res".
        EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("Res")));
        EXPECT_TRUE(info.fileName().endsWith(QStringLiteral(".tmp")));
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(info.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    }
    EXPECT_TRUE(tempFolder().endsWith(QLatin1Char('/')));
}

TEST(TempFiles, FailureGivesAnEmptyPathAndAReason)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_EQ(createTempFile(dir.filePath(QStringLiteral("missing")), QStringLiteral("Res"), &error), QString());
    EXPECT_TRUE(error.contains(QStringLiteral("missing"))) << qPrintable(error);
    // A prefix that would lead out of the folder is refused, and neither failed call leaves a file
    // behind.
    EXPECT_EQ(createTempFile(dir.path(), QStringLiteral("../x"), &error), QString());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(Paths, FullPathAndExtensionDot)
{
    const QString cwd = QDir::currentPath();
    const struct {
        QString name, full;
        // Position of the extension's dot counted from 1, or 0 without an extension: in
        // "/data/dev.xif" the dot is the 10th character. A dot in a folder name or at the start of
        // the file name does not count.
        int dot;
    } cases[] = {
        {"/data/dev.xif", "/data/dev.xif", 10},
        {"/data/a.tar.gz", "/data/a.tar.gz", 12},
        {"/data/sub.d/name", "/data/sub.d/name", 0},
        {"/data/.profile", "/data/.profile", 0},
        {"/data/x/../y/./z.txt", "/data/y/z.txt", 10},
        {"/data/dir/", "/data/dir/", 0},
        {"rel.ini", cwd + "/rel.ini", int(cwd.size()) + 5},
        {"", "", 0},
    };
    for (const auto &c : cases) {
        // Starts at a value no case expects, so a dot left unset shows as a failure.
        int dot = -1;
        EXPECT_EQ(fullPath(c.name, &dot), c.full) << qPrintable(c.name);
        EXPECT_EQ(dot, c.dot) << qPrintable(c.name);
    }
}

TEST(Paths, ExistenceTests)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.dat"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString missing = dir.filePath(QStringLiteral("b.dat"));

    EXPECT_TRUE(fileExists(file));
    EXPECT_FALSE(fileExists(dir.path()));
    EXPECT_FALSE(fileExists(missing));
    EXPECT_FALSE(fileExists(QString()));

    EXPECT_TRUE(pathExists(file));
    EXPECT_TRUE(pathExists(dir.path()));
    EXPECT_TRUE(pathExists(dir.path() + QLatin1Char('/')));
    // A pattern exists when a file matches it: "*.dat" finds a.dat, "?.ini" finds nothing.
    EXPECT_TRUE(pathExists(dir.filePath(QStringLiteral("*.dat"))));
    EXPECT_FALSE(pathExists(dir.filePath(QStringLiteral("?.ini"))));
    EXPECT_FALSE(pathExists(missing));
    EXPECT_FALSE(pathExists(dir.filePath(QStringLiteral("nope/*"))));

    EXPECT_TRUE(canOpenForReading(file));
    EXPECT_FALSE(canOpenForReading(dir.path()));
    EXPECT_FALSE(canOpenForReading(missing));
    EXPECT_FALSE(canOpenForReading(QString()));

    EXPECT_TRUE(QFileInfo(programFolder()).isDir());
}

TEST(VersionInfo, FilledFromUname)
{
    // The 200 letters bring the joined text to 244 characters, so the cut to 127 takes effect.
    const VersionInfo v = versionFromUname(QStringLiteral("Linux"), QStringLiteral("6.1.0-18-amd64"),
                                           QStringLiteral("#1 SMP PREEMPT_DYNAMIC ") + QString(200, QLatin1Char('x')));
    EXPECT_EQ(v.size, 148u);
    EXPECT_EQ(v.major, 6u);
    EXPECT_EQ(v.minor, 1u);
    EXPECT_EQ(v.build, 0u);
    EXPECT_EQ(v.platformId, kPlatformIdLinux);
    EXPECT_EQ(v.servicePack.size(), 127);
    EXPECT_TRUE(v.servicePack.startsWith(QStringLiteral("Linux 6.1.0-18-amd64 #1 SMP")));

    // The blank that joins the empty version text is trimmed away.
    const VersionInfo partial = versionFromUname(QStringLiteral("Linux"), QStringLiteral("5.10"), QString());
    EXPECT_EQ(partial.minor, 10u);
    EXPECT_EQ(partial.build, 0u);
    EXPECT_EQ(partial.servicePack, QStringLiteral("Linux 5.10"));
    EXPECT_EQ(versionFromUname(QString(), QStringLiteral("odd"), QString()).major, 0u);

    EXPECT_EQ(systemVersion().platformId, kPlatformIdLinux);
}
