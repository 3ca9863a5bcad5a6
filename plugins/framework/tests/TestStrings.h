#pragma once
#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>

namespace fwtest {

// The test plug-in's string table, in two parts in tests/strings: shell.txt (the main dialog's
// texts) and session.txt (the start-up's and the commands' texts). The test plug-in program gets
// both as one table.
inline QByteArray testStrings(const char *part)
{
    QFile f(QStringLiteral(FRAMEWORK_TEST_STRINGS "/") + QLatin1String(part));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return f.readAll();
}

} // namespace fwtest
