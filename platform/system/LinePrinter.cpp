#include "system/LinePrinter.h"

#include "automation/VbError.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace qor::sys {

namespace {
[[noreturn]] void fail(const QString &what)
{
    raiseError(kPrinterError, QStringLiteral("Printer"), QStringLiteral("Printer error: %1").arg(what));
}

QString expandTabs(const QString &line)
{
    QString out;
    for (QChar c : line) {
        if (c == QLatin1Char('\t'))
            out += QString(8 - out.size() % 8, QLatin1Char(' '));
        else
            out += c;
    }
    return out;
}

QString newPdfPath()
{
    const QString base = QStringLiteral("%1/print-%2")
                             .arg(LinePrinter::defaultPdfFolder(),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString path = base + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1-%2.pdf").arg(base).arg(n);
    return path;
}

void paint(QPrinter &device, const QStringList &lines, const QString &where)
{
    QPainter painter;
    if (!painter.begin(&device))
        fail(QStringLiteral("%1 cannot be opened for printing").arg(where));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);
    const qreal pageHeight = device.pageLayout().paintRectPixels(device.resolution()).height();
    qreal y = 0;
    for (const QString &line : lines) {
        if (y > 0 && y + metrics.height() > pageHeight) {
            if (!device.newPage())
                fail(QStringLiteral("%1 refused a new page").arg(where));
            y = 0;
        }
        painter.drawText(QPointF(0, y + metrics.ascent()), expandTabs(line));
        y += metrics.lineSpacing();
    }
    if (!painter.end())
        fail(QStringLiteral("the document could not be finished on %1").arg(where));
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
    const QStringList lines = std::exchange(m_lines, {});
    if (lines.isEmpty())
        return {};
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        fail(QStringLiteral("printing needs the program's window system, which is not running"));

    const QPrinterInfo info = m_pdfPath.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
    if (!info.isNull()) {
        QPrinter device(info, QPrinter::HighResolution);
        paint(device, lines, QStringLiteral("the printer '%1'").arg(info.printerName()));
        m_lastIsFile = false;
        return info.printerName();
    }
    const QString path = m_pdfPath.isEmpty() ? newPdfPath() : m_pdfPath;
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(path);
    paint(device, lines, QStringLiteral("the PDF file '%1'").arg(path));
    m_lastIsFile = true;
    return path;
}

LinePrinter &printer()
{
    static LinePrinter p;
    return p;
}

} // namespace qor::sys
