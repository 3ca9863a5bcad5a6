#include "PlugInEndToEnd.h"

#include <QDBusConnection>
#include <QJsonObject>
#include <QRegularExpression>

namespace plugintest {

void PlugInEndToEnd::SetUp()
{
    outproc_test::app();
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
}

void PlugInEndToEnd::openDialog()
{
    const outproc_test::ToolResult r = process().configure();
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    ASSERT_GT(process().programPid(), 0);
    ASSERT_TRUE(forms().shown(kMain));
}

void PlugInEndToEnd::closeDialog()
{
    EXPECT_TRUE(forms().unload(kMain));
    EXPECT_TRUE(process().waitForProgramEnd());
}

QStringList PlugInEndToEnd::journalSince(qint64 from)
{
    QStringList rows;
    for (const QJsonValue &r : process().journal(from))
        rows << r[QLatin1String("kind")].toString() + u' ' + r[QLatin1String("object")].toString() + u' ' +
                    r[QLatin1String("detail")].toString();
    return rows;
}

QString PlugInEndToEnd::lastSystemMode()
{
    const QStringList modes = journalSince(0).filter(QRegularExpression(QStringLiteral("^system-mode ")));
    return modes.isEmpty() ? QStringLiteral("0") : modes.last().section(u' ', -1);
}

} // namespace plugintest
