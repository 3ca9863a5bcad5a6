/*
 * Splits a protocol at CR LF and fills the words of each line greedily into print lines.
 */
#include "PrintLayout.h"

namespace kestrom {

namespace {
constexpr qsizetype kMaxWords = 73;
constexpr qsizetype kContinuationIndent = 20;

void layoutLine(const QString &line, QStringList &out)
{
    const QString text = line + QLatin1Char(' ');
    QString current;
    qsizetype count = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char(' '), start) + 1; // the text ends with a blank
        QStringView word = QStringView(text).mid(start, end - start);
        start = end;
        // The blank that ends a word counts too: words of 40 and 33 fill a line exactly (73),
        // while 40 and 34 are parted.
        if (count + word.size() > kMaxWords) {
            // Empty when the very first word is over the limit; pushing it then would print an
            // empty line first.
            if (!current.isEmpty()) {
                out << current;
                current = QString(kContinuationIndent, QLatin1Char(' '));
            }
            // The indent stays uncounted, so a continued line can reach 20 + 73 = 93 characters.
            count = word.size();
        } else {
            count += word.size();
        }
        current += word;
    }
    if (!current.isEmpty())
        out << current;
}
} // namespace

QStringList printLines(const QString &protocol)
{
    QStringList lines = (protocol + QStringLiteral("\r\n")).split(QStringLiteral("\r\n"));
    lines.removeLast(); // what follows the last CR LF
    QStringList out;
    for (const QString &line : lines)
        layoutLine(line, out);
    return out;
}

} // namespace kestrom
