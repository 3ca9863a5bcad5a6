#pragma once
// What the line printer asks of the print device module (libqorprintdevice.so). The module alone
// links Qt's print support, so a program loads that library only when it prints a document.
#include <QString>
#include <QStringList>

namespace qor::sys::printdevice {

struct Outcome {
    QString where;  // the printer's name or the PDF file's path
    bool isFile = false;
    QString error;  // why the document could not be printed; empty when it was
};

// Prints the lines on the default printer when `tryPrinter` and one is configured, else into the
// PDF file `pdfPath` (replaced). Never throws: a failure comes back in Outcome::error.
using PrintLines = void (*)(const QStringList &lines, bool tryPrinter, const QString &pdfPath, Outcome &out);

inline constexpr char kModuleFile[] = "libqorprintdevice.so";
inline constexpr char kEntryPoint[] = "qorPrintLines";

} // namespace qor::sys::printdevice
