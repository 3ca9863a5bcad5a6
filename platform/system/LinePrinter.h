#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

// The printer for line printing (the platform's Printer.Print and Printer.EndDoc), through Qt's
// print support. Lines are collected and printed at endDoc(), top to bottom in a fixed-pitch font,
// a TAB moving to the next multiple of eight columns, on as many pages as they need.
//
// The document goes to the default printer; when no printer is configured, or a PDF file was
// asked for, it becomes a PDF file, whose path endDoc() reports ("$QOR_PRINT_FOLDER", else the
// documents folder, else the home folder, "print-<date>-<time>.pdf").
namespace qor::sys {

inline constexpr int32_t kPrinterError = 482;

class LinePrinter {
public:
    void printLine(const QString &line);
    bool hasPendingLines() const { return !m_lines.isEmpty(); }

    // Prints the collected lines and starts a new document. Returns the printer's name or the PDF
    // file's path; "" when there was nothing to print. A failure raises run-time error 482 with a
    // description naming the printer or file and the reason; the lines are dropped either way, so
    // a later document never repeats them.
    QString endDoc();
    // Whether the last document that endDoc() completed went into a PDF file rather than to a
    // printer, so that the program can tell the user where it is.
    bool lastDocumentIsFile() const { return m_lastIsFile; }

    // Prints the next documents into this PDF file (replaced each time) instead of on a printer;
    // "" returns to the default printer.
    void setPdfOutput(const QString &path) { m_pdfPath = path; }

    static QString defaultPdfFolder();

private:
    QStringList m_lines;
    QString m_pdfPath;
    bool m_lastIsFile = false;
};

// The program's printer.
LinePrinter &printer();

} // namespace qor::sys
