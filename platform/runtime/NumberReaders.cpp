/*
 * Strips the ignored characters, lets the scanners find the number and maps their status to a
 * value, 0 or error 6.
 */
#include "runtime/NumberReaders.h"
#include "automation/VbError.h"
#include "runtime/NumberScan.h"

namespace qor::rt {

namespace {
QString without(const QString &text, QStringView ignored)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!ignored.contains(c))
            s += c;
    return s;
}

double valueOf(const scan::Result &r)
{
    if (r.status == scan::Status::Overflow)
        raiseError(ErrNo::Overflow);
    return r.status == scan::Status::Ok ? r.value : 0.0;
}
} // namespace

double readLeadingNumber(const QString &text)
{
    QString s = without(text, u" \t\n");
    // Only a text that starts with "&" takes this path; "-&H10" goes to the decimal scan, finds no
    // digit after the sign and reads 0.
    if (s.startsWith(QLatin1Char('&')))
        return valueOf(scan::prefixed(s, false));
    return valueOf(scan::decimal(s, {QLatin1Char('.'), true, true}));
}

double readPlainDecimal(const QString &text)
{
    return valueOf(scan::decimal(without(text, u" "), {QLatin1Char('.'), false, false}));
}

} // namespace qor::rt
