/*
 * Turns doubles into text in two ways. shortestDecimal and str trim what formatGeneral returns,
 * while formatFixed takes 15 significant digits as characters and rounds them by hand, so the
 * carry is decimal and not binary. Infinities and NaN have no digits to round and go to
 * formatGeneral.
 */
#include "runtime/NumberFormats.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qor::rt {

QString shortestDecimal(double v, int digits)
{
    QString s = formatGeneral(v, digits, QLatin1Char('.'));
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return s;
}

QString str(double v, int digits)
{
    QString s = shortestDecimal(v, digits);
    return s.startsWith(QLatin1Char('-')) ? s : QLatin1Char(' ') + s;
}

QString formatFixed(double v, int decimals) { return formatFixed(v, decimals, decimalSeparator()); }

QString formatFixed(double v, int decimals, QChar separator)
{
    if (!std::isfinite(v))
        return formatGeneral(v, 15, separator);
    decimals = std::max(decimals, 0);

    // |v| = 0.d1 d2 ... d15 x 10^point.
    QString e = QString::number(std::fabs(v), 'e', 14);
    qsizetype ePos = e.indexOf(QLatin1Char('e'));
    std::string d = e.left(1).toStdString() + e.mid(2, ePos - 2).toStdString();
    // For 127.5, d is "127500000000000" and the exponent 2 gives point 3.
    long point = e.mid(ePos + 1).toLong() + 1;

    long keep = point + decimals; // the digits that stay
    if (keep < long(d.size())) {
        // A negative keep means that even the first digit lies below the rounding place, so
        // nothing rounds up: 0.001 with one decimal has keep -1 and ends as zero.
        bool up = keep >= 0 && d[size_t(keep)] >= '5';
        d.resize(size_t(std::max(keep, 0L)));
        for (long k = long(d.size()) - 1; up && k >= 0; --k) {
            up = d[size_t(k)] == '9';
            d[size_t(k)] = up ? '0' : char(d[size_t(k)] + 1);
        }
        // A carry left over needs a new digit: 9.96 with one decimal turns "99" into "00", then
        // "100", which reads "10.0".
        if (up)
            d.insert(d.begin(), '1');
    } else {
        d.append(size_t(keep) - d.size(), '0');
    }
    // d now holds the value times 10^decimals.
    bool zero = d.find_first_not_of('0') == std::string::npos;
    if (d.size() < size_t(decimals) + 1)
        d.insert(0, size_t(decimals) + 1 - d.size(), '0');
    size_t intLen = d.size() - size_t(decimals);
    size_t lead = std::min(d.find_first_not_of('0'), intLen - 1);

    QString s = QString::fromLatin1(d.substr(lead, intLen - lead));
    if (decimals > 0)
        s += separator + QString::fromLatin1(d.substr(intLen));
    return v < 0 && !zero ? QLatin1Char('-') + s : s;
}

} // namespace qor::rt
