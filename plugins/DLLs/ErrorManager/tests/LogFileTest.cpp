#include "ErrMngFixture.h"
#include "RaisedError.h"

#include "runtime/Cp1252.h"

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
