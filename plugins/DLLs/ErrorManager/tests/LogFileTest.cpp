#include "ErrMngFixture.h"
#include "RaisedError.h"

#include "runtime/Cp1252.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

TEST_F(ErrMngTest, LogIsAppendedInCodePage1252WithCrLf)
{
    configureLog();
    mgr->letQorErrLanguage(2000); // "Straße" and "Prozedur" put 1252 letters into the log
    onError(6, 1, QStringLiteral("first"));
    QString first = ui.dlg.state.protocol;
    onError(6, 2, QStringLiteral("zweite Größe"));
    QString second = ui.dlg.state.protocol;

    QByteArray bytes = logBytes();
    EXPECT_EQ(bytes, qor::cp1252::encode(first + QStringLiteral("\r\n") + second + QStringLiteral("\r\n")));
    EXPECT_TRUE(bytes.contains("Stra\xDF" "e:"));
    EXPECT_TRUE(bytes.contains("zweite Gr\xF6\xDF" "e"));
    // Two protocols: each ends with a rule and CR LF, followed by the empty line of the log.
    EXPECT_TRUE(bytes.contains(QByteArray(70, '-') + "\r\n\r\n" + QByteArray(70, '-') + "\r\n"));
}

TEST_F(ErrMngTest, WriteLogfileLeavesTheProtocolAndCreatesTheFile)
{
    configureLog();
    QString protocol = QStringLiteral("line");
    mgr->QorWriteLogfile(protocol);
    mgr->QorWriteLogfile(protocol);
    EXPECT_EQ(protocol, QStringLiteral("line"));
    EXPECT_EQ(logBytes(), QByteArray("line\r\nline\r\n"));

    // A trailing "/" on the folder is not doubled.
    mgr->letQorErrAppPath(dir.path() + QStringLiteral("/"));
    mgr->QorWriteLogfile(protocol);
    EXPECT_EQ(logBytes().count("line"), 3);
}

TEST_F(ErrMngTest, NoLogWithoutANameAndNoErrorWhenTheLogCannotBeWritten)
{
    configureLog();
    mgr->letQorErrLogFile({});
    EXPECT_EQ(onError(6), 2);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    mgr->letQorErrLogFile(QStringLiteral("ARVOLD.LOG"));
    mgr->letQorErrAppPath(dir.filePath(QStringLiteral("missing")));
    QString protocol = QStringLiteral("x");
    EXPECT_EQ(raisedError([&] { mgr->QorWriteLogfile(protocol); }), 0);
    EXPECT_EQ(onError(6), 2);
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("missing"))).exists());
}

TEST_F(ErrMngTest, LogWriteThatStopsPartWayLeavesTheLogAsItWas)
{
    configureLog();
    onError(6, 1, QStringLiteral("first"));
    const QByteArray before = logBytes();
    ASSERT_FALSE(before.isEmpty());

    // A child process whose files may grow by only 100 more bytes, as a nearly full disk allows:
    // the system writes part of the protocol and refuses the rest.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(before.size() + 100), rlim_t(before.size() + 100)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(2);
        QString protocol(5000, QLatin1Char('x'));
        try {
            mgr->QorWriteLogfile(protocol);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a failed log write is passed over";
    EXPECT_EQ(logBytes(), before) << "no half protocol stays in the log";

    onError(6, 2, QStringLiteral("second"));
    EXPECT_TRUE(logBytes().startsWith(before));
    EXPECT_TRUE(logBytes().contains("second"));
}
