// The built program with the catalogue class of the platform, as the network tool shows it.
#include "TestApp.h"

#include "lns/NetworkDb.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString binary(const char *name)
{
    testApplication();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

struct ProcessRun {
    int exitCode = -1;
    QByteArray out;
};

ProcessRun run(const char *program, const QStringList &args, const QString &db)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(qor::lns::NetworkDb::kPathVariable), db);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(binary(program), args);
    if (!p.waitForFinished(30000))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput()};
}
} // namespace

TEST(SorvinProgramTest, RegistersBothPartsAndTheNetworkToolShowsTheCalls)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("net.qlns"));
    ASSERT_EQ(run("qor-nettool", {QStringLiteral("network-create"), QStringLiteral("Net")}, db).exitCode, 0);

    // The blanks around ";" arrive as separate arguments and are kept in the parts.
    ASSERT_EQ(run("Sorvin", {QStringLiteral("cat.dat"), QStringLiteral(";"), QStringLiteral("lamp.xif")}, db).exitCode, 0);

    const ProcessRun listed = run("qor-nettool", {QStringLiteral("catalogue"), QStringLiteral("--json")}, db);
    ASSERT_EQ(listed.exitCode, 0);
    QStringList calls;
    for (const QJsonValue &v : QJsonDocument::fromJson(listed.out).array())
        calls << v[QStringLiteral("operation")].toString() + QLatin1Char('=') + v[QStringLiteral("text")].toString();
    EXPECT_EQ(calls, (QStringList{"open=cat.dat ", "add= lamp.xif", "commit=", "close="}));
}
