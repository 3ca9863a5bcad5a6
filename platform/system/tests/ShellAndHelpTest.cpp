/*
 * Checks which targets are handed to the desktop and how each result is reported. A
 * RecordingOpener, installed for the scope of a test, stands in for the desktop: it collects the
 * targets and can be told to be unavailable or to fail. The last test records through an
 * environment variable instead.
 */
#include "system/DesktopOpener.h"
#include "system/Help.h"
#include "system/ShellOpen.h"

#include "automation/VbError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qor;
using namespace qor::sys;

// The scheme decides, in upper or lower case. A bare "mailto:" passes but a bare "http:" does not,
// and a line break anywhere makes a web address unacceptable.
TEST(ShellOpen, OnlyWebAndMailTargetsReachTheOpener)
{
    RecordingOpener opener;
    ScopedDesktopOpener scope(opener);
    const struct {
        const char *target;
        ShellOpenResult result;
    } cases[] = {
        {"http://www.example.com/a?b=c", ShellOpenResult::Opened},
        {"HTTPS://example.com", ShellOpenResult::Opened},
        {"mailto:info@example.com", ShellOpenResult::Opened},
        {"mailto:", ShellOpenResult::Opened},
        {"file:///etc/passwd", ShellOpenResult::Refused},
        {"javascript:alert(1)", ShellOpenResult::Refused},
        {"JavaScript:alert(1)", ShellOpenResult::Refused},
        {"/usr/bin/xterm", ShellOpenResult::Refused},
        {"www.example.com", ShellOpenResult::Refused},
        {"http:", ShellOpenResult::Refused},
        {"https://example.com/\nsecond line", ShellOpenResult::Refused},
        {"", ShellOpenResult::Refused},
    };
    // Collects the accepted targets in order, so the later comparison also proves that no refused
    // one reached the opener.
    QStringList expected;
    for (const auto &c : cases) {
        EXPECT_EQ(shellOpen(QString::fromUtf8(c.target)), c.result) << c.target;
        if (c.result == ShellOpenResult::Opened)
            expected << QString::fromUtf8(c.target);
    }
    EXPECT_EQ(opener.targets, expected); // unchanged, one target each

    // A permitted target that cannot be started is Failed, distinct from Refused.
    opener.startSucceeds = false;
    EXPECT_EQ(shellOpen(QStringLiteral("https://example.com")), ShellOpenResult::Failed);
}

TEST(Help, ThePlatformsThreeOutcomes)
{
    QTemporaryDir dir;
    const QString help = dir.filePath(QStringLiteral("Arvold help.html"));
    QFile f(help);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html></html>");
    // Closing writes out the buffered text before the help functions look at the file.
    f.close();

    RecordingOpener opener;
    ScopedDesktopOpener scope(opener);
    // Help opens a local file as a "file:" address, which shellOpen would refuse; the blank in the
    // name becomes %20.
    EXPECT_EQ(htmlHelp(help), 1);
    ASSERT_EQ(opener.targets.size(), 1);
    EXPECT_TRUE(opener.targets[0].startsWith(QStringLiteral("file:///")));
    EXPECT_TRUE(opener.targets[0].endsWith(QStringLiteral("/Arvold%20help.html"))) << qPrintable(opener.targets[0]);

    EXPECT_EQ(htmlHelp(dir.filePath(QStringLiteral("missing.html"))), 0);
    // A folder counts as a missing help file, and neither case reaches the opener, so the count
    // below stays at 1.
    EXPECT_EQ(htmlHelp(dir.path()), 0);
    EXPECT_EQ(showHelpFile(dir.path()), HelpOutcome::FileMissing);
    EXPECT_EQ(opener.targets.size(), 1);

    opener.available = false;
    EXPECT_EQ(showHelpFile(help), HelpOutcome::ViewerMissing);
    // A missing viewer is the one outcome htmlHelp raises as an error; a missing file or a failed
    // start returns 0.
    try {
        htmlHelp(help);
        ADD_FAILURE() << "no error";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), ErrNo::FileNotFound);
    }

    opener.available = true;
    opener.startSucceeds = false;
    EXPECT_EQ(showHelpFile(help), HelpOutcome::Failed);
    EXPECT_EQ(htmlHelp(help), 0);
}

TEST(DesktopOpener, RecordsToAFileForProcessesStartedUnderTest)
{
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("opened.txt"));
    qputenv("QOR_OPENER_RECORD", record.toUtf8());
    EXPECT_EQ(shellOpen(QStringLiteral("mailto:a@b.example")), ShellOpenResult::Opened);
    // Unset before the assertions, so that a failed one cannot leave the variable set for later
    // tests.
    qunsetenv("QOR_OPENER_RECORD");
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("mailto:a@b.example\n"));
}
