// The built program with the catalogue class of the platform, as the network tool shows it.
#include "TestApp.h"

#include "lns/NetworkDb.h"
#include "lns/NetworkModel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString binary(const char *name)
{
    // applicationDirPath() needs an application object. The programs are looked for in the folder
    // of the test program itself.
    testApplication();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

struct ProcessRun {
    int exitCode = -1;
    QByteArray out;
};

// Runs a program on the database `db`; its dialogs are recorded in `dialogRecord` when given.
ProcessRun run(const char *program, const QStringList &args, const QString &db, const QString &dialogRecord = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The database travels in the environment, so the program and the network tool work on the
    // same file without an option naming it.
    env.insert(QString::fromLatin1(qor::lns::NetworkDb::kPathVariable), db);
    if (!dialogRecord.isEmpty())
        env.insert(QStringLiteral("QOR_DIALOG_RECORD"), dialogRecord);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(binary(program), args);
    if (!p.waitForFinished(30000))
        p.kill();
    // A crash is reported as -1, so a test expecting 0 or 1 cannot take it for a regular end.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput()};
}
QStringList catalogueCalls(const QString &db)
{
    // The calls are read back through the network tool in a process of its own, which shows that
    // they reached the database file and not just the memory of the program.
    const ProcessRun listed = run("qor-nettool", {QStringLiteral("catalogue"), QStringLiteral("--json")}, db);
    EXPECT_EQ(listed.exitCode, 0);
    QStringList calls;
    // An entry without a text yields an empty string, so commit and close come out as "commit="
    // and "close=".
    for (const QJsonValue &v : QJsonDocument::fromJson(listed.out).array())
        calls << v[QStringLiteral("operation")].toString() + QLatin1Char('=') + v[QStringLiteral("text")].toString();
    return calls;
}

class SorvinProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The later runs need an existing database with a network in it; the ASSERT stops the test
        // here if it cannot be made.
        ASSERT_EQ(run("qor-nettool", {QStringLiteral("network-create"), QStringLiteral("Net")}, db).exitCode, 0);
    }
    QTemporaryDir dir;
    // Initialised from dir, so it must stay declared after it. The file goes away with the
    // temporary folder.
    const QString db = dir.filePath(QStringLiteral("net.qlns"));
};
} // namespace

TEST_F(SorvinProgramTest, RegistersBothPartsAndTheNetworkToolShowsTheCalls)
{
    // The blanks around ";" arrive as separate arguments and are kept in the parts.
    ASSERT_EQ(run("Sorvin", {QStringLiteral("cat.dat"), QStringLiteral(";"), QStringLiteral("lamp.xif")}, db).exitCode, 0);
    // The joined command line is "cat.dat ; lamp.xif", hence the blank at the end of the first
    // text and at the start of the second.
    EXPECT_EQ(catalogueCalls(db), (QStringList{"open=cat.dat ", "add= lamp.xif", "commit=", "close="}));
}

TEST_F(SorvinProgramTest, AFailingOperationShowsTheUnhandledErrorAndEndsBeforeTheRest)
{
    {
        // The inner block closes this connection before the program opens the same file.
        qor::lns::NetworkDb connection(db, qor::lns::NetworkDb::OpenMode::Existing);
        // "4" is the member id of Add, and 5 is the error number that the message box shows below.
        qor::lns::NetworkModel(connection).addFault({0, QStringLiteral("catalogue"), 0, QStringLiteral("4"), QStringLiteral("any"), 5, 1});
    }
    const QString record = dir.filePath(QStringLiteral("dialogs.jsonl"));

    EXPECT_EQ(run("Sorvin", {QStringLiteral("cat.dat;lamp.xif")}, db, record).exitCode, 1);

    // The failed Add leaves no entry, and Commit and Close are not reached.
    EXPECT_EQ(catalogueCalls(db), QStringList{"open=cat.dat"});
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The record holds one JSON object per line, so the first line is the first dialog shown.
    const QJsonObject shown = QJsonDocument::fromJson(f.readLine()).object();
    EXPECT_EQ(shown[QStringLiteral("kind")].toString(), QStringLiteral("MsgBox"));
    EXPECT_EQ(shown[QStringLiteral("title")].toString(), QStringLiteral("Sorvin"));
    EXPECT_EQ(shown[QStringLiteral("text")].toString(),
              QStringLiteral("Run-time error '5':\n\nCatalogue operation 4 failed (injected fault)."));
}
