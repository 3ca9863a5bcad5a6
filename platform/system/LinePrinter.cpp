/*
 * Collects lines in memory and, at endDoc(), passes them as one document to a print module loaded
 * at run time. The module reports through an Outcome: an error text, which is raised, or the place
 * the document went and whether that is a file.
 */
#include "system/LinePrinter.h"

#include "automation/VbError.h"
#include "system/Paths.h"
#include "system/PrintDevice.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <dlfcn.h>

namespace qor::sys {

namespace {
[[noreturn]] void fail(const QString &what)
{
    raiseError(kPrinterError, QStringLiteral("Printer"), QStringLiteral("Printer error: %1").arg(what));
}

QString newPdfPath()
{
    const QString base = QStringLiteral("%1/print-%2")
                             .arg(LinePrinter::defaultPdfFolder(),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString path = base + QStringLiteral(".pdf");
    // A name already taken gets a counter: "print-X.pdf", then "print-X-2.pdf", "print-X-3.pdf".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1-%2.pdf").arg(base).arg(n);
    return path;
}

// The print device module lies in the program folder with every library. Loaded on the first
// document and kept.
printdevice::PrintLines printDevice()
{
    // When loading fails, the raise leaves the static unset and the next document tries again. A
    // module without the entry point is kept as null, and the check below raises each time.
    static const printdevice::PrintLines entry = [] {
        const QString path = QDir(programFolder()).filePath(QString::fromLatin1(printdevice::kModuleFile));
        void *module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            fail(QStringLiteral("print support cannot be loaded (%1)").arg(QString::fromLocal8Bit(::dlerror())));
        return reinterpret_cast<printdevice::PrintLines>(::dlsym(module, printdevice::kEntryPoint));
    }();
    if (!entry)
        fail(QStringLiteral("print support cannot be loaded (no entry point)"));
    return entry;
}
} // namespace

void LinePrinter::printLine(const QString &line)
{
    m_lines << line;
}

QString LinePrinter::defaultPdfFolder()
{
    const QString env = qEnvironmentVariable("QOR_PRINT_FOLDER");
    if (!env.isEmpty())
        return env;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString LinePrinter::endDoc()
{
    // Empties the list before anything can fail, so that no later document repeats these lines.
    const QStringList lines = std::exchange(m_lines, {});
    if (lines.isEmpty())
        return {};
    // The cast gives null both without an application object and with one that has no GUI.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        fail(QStringLiteral("printing needs the program's window system, which is not running"));

    // With no printer configured, or a file asked for, the document becomes a PDF file.
    const bool tryPrinter = m_pdfPath.isEmpty();
    printdevice::Outcome out;
    // A fresh PDF path goes along even when a printer is tried, for the case that none is
    // configured.
    printDevice()(lines, tryPrinter, tryPrinter ? newPdfPath() : m_pdfPath, out);
    if (!out.error.isEmpty())
        fail(out.error);
    // Reached only on success: an empty or failed document leaves the former answer standing.
    m_lastIsFile = out.isFile;
    return out.where;
}

LinePrinter &printer()
{
    static LinePrinter p;
    return p;
}

} // namespace qor::sys
