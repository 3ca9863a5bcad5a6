// Filling the numbered placeholders of a message text.
#include "StrUtl.h"

using namespace qor;

namespace {
// The text an element stands for: a number in its text form, Empty and Null as nothing.
QString elementText(const Variant &element)
{
    return element.isEmpty() || element.isNull() ? QString() : element.toString();
}

// The number of "%" characters standing directly before `pos`.
int percentsBefore(const QString &text, qsizetype pos)
{
    int count = 0;
    while (pos - count > 0 && text.at(pos - count - 1) == QChar('%'))
        ++count;
    return count;
}

// Replaces the first unescaped occurrence of `placeholder`; false when there is none. An
// occurrence behind an odd run of "%" is the second half of an escaped "%%".
bool fillFirst(QString &text, const QString &placeholder, const QString &replacement)
{
    for (qsizetype pos = text.indexOf(placeholder); pos >= 0; pos = text.indexOf(placeholder, pos + 2)) {
        if (percentsBefore(text, pos) % 2 == 0) {
            // The "%" and one digit: a two-digit placeholder would keep its second digit.
            text.replace(pos, 2, replacement);
            return true;
        }
    }
    return false;
}

// Every "%%" becomes "%", scanning on after the "%" just written.
void unescapePercents(QString &text)
{
    for (qsizetype pos = text.indexOf(QLatin1String("%%")); pos >= 0; pos = text.indexOf(QLatin1String("%%"), pos + 1))
        text.remove(pos, 1);
}
} // namespace

QString StrUtl::QorPlaceHolder(QString &Format, VariantArray &PlaceHolders)
{
    if (Format.isEmpty())
        return QString();
    QString text = Format;
    int number = 1;
    for (const Variant &element : PlaceHolders.items) {
        // Searched from the start each time, so a placeholder that came in with an element is
        // filled as well.
        if (!fillFirst(text, QLatin1Char('%') + QString::number(number), elementText(element)))
            break;
        ++number;
    }
    unescapePercents(text);
    return text;
}
