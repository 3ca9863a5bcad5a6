// The ten libraries a plug-in creates by name export their automation class alone: no function of
// their own code is bound by the loader (what remains are Qt's and the standard library's
// templates and the classes' type information).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

TEST(LibraryExports, OnlyTheAutomationClassesAreExported)
{
    const QString nm = QStandardPaths::findExecutable(QStringLiteral("nm"));
    if (nm.isEmpty())
        GTEST_SKIP() << "nm is not installed";
    const QDir bin(QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath());
    const QStringList libraries = bin.entryList({QStringLiteral("libQor_*.so")}, QDir::Files);
    ASSERT_EQ(libraries.size(), 10) << libraries.join(' ').toStdString();
    for (const QString &library : libraries) {
        QProcess p;
        p.start(nm, {QStringLiteral("-DC"), QStringLiteral("--defined-only"), bin.filePath(library)});
        ASSERT_TRUE(p.waitForFinished(20000));
        for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
            const QByteArray symbol = line.mid(line.indexOf(' ', line.indexOf(' ') + 1) + 1);
            const bool allowed = symbol.isEmpty() || symbol.startsWith("std::") || symbol.startsWith("typeinfo ")
                || symbol.startsWith("vtable for ") || symbol.startsWith('_')
                || (symbol.startsWith('Q') && !symbol.startsWith("Qor"));
            EXPECT_TRUE(allowed) << library.toStdString() << " exports " << symbol.toStdString();
        }
    }
}
