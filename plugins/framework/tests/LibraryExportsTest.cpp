// The ten libraries a plug-in creates by name export their automation class alone: no function of
// their own code is bound by the loader (what remains are Qt's and the standard library's
// templates and the classes' type information).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {
// The qualified name of a demangled function symbol, without the return type some compilers
// print before a template instance's name ("int* std::__addressof<int>(int&)" -> "std::__addressof<int>";
// "char const (&std::forward<...>(...)) [8]", a function returning an array, -> "std::forward<...>").
QByteArray functionName(const QByteArray &symbol)
{
    qsizetype end = symbol.lastIndexOf(')');
    if (end < 0)
        return symbol;
    int depth = 0;
    qsizetype open = end;
    for (; open >= 0; --open) {
        depth += symbol[open] == ')' ? 1 : symbol[open] == '(' ? -1 : 0;
        if (depth == 0)
            break;
    }
    if (open <= 0)
        return symbol;
    if (symbol[open + 1] == '&' || symbol[open + 1] == '*')
        return functionName(symbol.mid(open + 2, end - open - 2));
    depth = 0;
    for (qsizetype i = open - 1; i >= 0; --i) {
        const char c = symbol[i];
        depth += (c == '>' || c == ')') ? 1 : (c == '<' || c == '(') ? -1 : 0;
        if (depth == 0 && c == ' ')
            return symbol.mid(i + 1, open - i - 1);
    }
    return symbol.left(open);
}

bool allowedExport(const QByteArray &symbol)
{
    return symbol.isEmpty() || symbol.startsWith("std::") || symbol.startsWith("typeinfo ") || symbol.startsWith("vtable for ")
        || symbol.startsWith('_') || (symbol.startsWith('Q') && !symbol.startsWith("Qor"));
}
} // namespace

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
            EXPECT_TRUE(allowedExport(symbol) || allowedExport(functionName(symbol))) << library.toStdString() << " exports " << symbol.toStdString();
        }
    }
}
