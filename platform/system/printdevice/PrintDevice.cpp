/*
 * Prints text lines on the default printer, or into a PDF file when no printer is wanted or none
 * is set up. qorPrintLines picks the device and fills the caller's Outcome; paint draws for both
 * devices and hands back the error text. The entry has C linkage, and the closing static_assert
 * ties its signature to the PrintLines type.
 */
#include "system/PrintDevice.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <type_traits>

namespace {
using qor::sys::printdevice::Outcome;

// A tab fills up to the next multiple of 8 columns: after 17 characters it adds 7 blanks, after 16
// it adds 8.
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

// Top to bottom in a fixed-pitch font, on as many pages as the lines need. Returns why it failed,
// or an empty text.
QString paint(QPrinter &device, const QStringList &lines, const QString &where)
{
    QPainter painter;
    if (!painter.begin(&device))
        return QStringLiteral("%1 cannot be opened for printing").arg(where);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    painter.setFont(font);
    // Measured for the device, so the heights are in the same printer pixels as pageHeight.
    const QFontMetricsF metrics(font, &device);
    const qreal pageHeight = device.pageLayout().paintRectPixels(device.resolution()).height();
    qreal y = 0;
    for (const QString &line : lines) {
        // The y > 0 test keeps a line taller than the page from leaving the first page empty.
        if (y > 0 && y + metrics.height() > pageHeight) {
            if (!device.newPage()) {
                painter.end();
                return QStringLiteral("%1 refused a new page").arg(where);
            }
            y = 0;
        }
        painter.drawText(QPointF(0, y + metrics.ascent()), expandTabs(line));
        y += metrics.lineSpacing();
    }
    // Ended by hand because the destructor would lose the result.
    if (!painter.end())
        return QStringLiteral("the document could not be finished on %1").arg(where);
    return {};
}
} // namespace

extern "C" Q_DECL_EXPORT void qorPrintLines(const QStringList &lines, bool tryPrinter, const QString &pdfPath, Outcome &out)
{
    const QPrinterInfo info = tryPrinter ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
    if (!info.isNull()) {
        QPrinter device(info, QPrinter::HighResolution);
        out.where = info.printerName();
        out.isFile = false;
        out.error = paint(device, lines, QStringLiteral("the printer '%1'").arg(info.printerName()));
        return;
    }
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(pdfPath);
    out.where = pdfPath;
    out.isFile = true;
    out.error = paint(device, lines, QStringLiteral("the PDF file '%1'").arg(pdfPath));
}

// Checked against the type the line printer calls it through.
static_assert(std::is_same_v<decltype(&qorPrintLines), qor::sys::printdevice::PrintLines>);
