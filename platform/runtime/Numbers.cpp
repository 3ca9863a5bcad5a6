/*
 * Holds the rounding, range checks and locale-dependent conversions that other number code builds
 * on. Text passes through parseLocale, which trims it, picks a scanner and insists that the scan
 * uses up everything that is left. localeNumber turns the resulting status into a value or an
 * error, and the integer conversions then round and check the range. One decimal separator for the
 * whole process serves both parsing and the formatGeneral overload that is given none.
 */
#include "runtime/Numbers.h"
#include "automation/VbError.h"
#include "runtime/NumberScan.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace qor::rt {

double roundHalfEven(double v)
{
    if (!std::isfinite(v))
        return v;
    double f = std::floor(v);
    double diff = v - f;
    if (diff > 0.5)
        return f + 1.0;
    if (diff < 0.5)
        return f;
    // On a tie the even one of f and f + 1 wins: -2.5 has floor -3, which is odd, so the result is
    // -2.
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

double roundHalfAway(double v)
{
    // std::round is exact; adding 0.5 and flooring is not (0.49999999999999994 + 0.5 rounds up
    // to 1, and so do odd integers above 2^52).
    return std::round(v);
}

int16_t toInt16(double v)
{
    double r = roundHalfEven(v);
    // The range is tested after rounding: 32767.4 passes as 32767, while 32767.5 rounds to 32768
    // and raises.
    if (!std::isfinite(r) || r < kInt16Min || r > kInt16Max)
        raiseError(ErrNo::Overflow);
    return int16_t(r);
}

int32_t toInt32(double v)
{
    double r = roundHalfEven(v);
    if (!std::isfinite(r) || r < kInt32Min || r > kInt32Max)
        raiseError(ErrNo::Overflow);
    return int32_t(r);
}

int16_t checkedInt16(int64_t v)
{
    if (v < -32768 || v > 32767)
        raiseError(ErrNo::Overflow);
    return int16_t(v);
}

int32_t checkedInt32(int64_t v)
{
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        raiseError(ErrNo::Overflow);
    return int32_t(v);
}

float toSingle(double v)
{
    // Infinities and NaN skip the check and convert to their Single counterparts.
    if (std::isfinite(v) && std::fabs(v) > double(std::numeric_limits<float>::max()))
        raiseError(ErrNo::Overflow);
    return float(v);
}

namespace {
QChar localeSeparator()
{
    QString dp = QLocale::system().decimalPoint();
    return dp.isEmpty() ? QChar('.') : dp.at(0);
}

QChar &separatorSlot()
{
    // The locale is read at the first call; after that the value changes only through the
    // reference returned here.
    static QChar sep = localeSeparator();
    return sep;
}

bool isBlank(QChar c) { return c == ' ' || c == '\t'; }
} // namespace

QChar decimalSeparator() { return separatorSlot(); }
void setDecimalSeparator(QChar c) { separatorSlot() = c; }
void resetDecimalSeparatorFromLocale() { separatorSlot() = localeSeparator(); }

namespace {
scan::Status parseLocale(const QString &text, double &out)
{
    qsizetype i = 0, n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    while (n > i && isBlank(text[n - 1]))
        --n;
    QStringView body = QStringView(text).mid(i, n - i);
    scan::Result r = body.startsWith(QLatin1Char('&'))
                         ? scan::prefixed(body, true)
                         : scan::decimal(body, {decimalSeparator(), true, true});
    // This test comes before the overflow status is passed on, so "1e999x" counts as no number and
    // not as an overflow.
    if (r.status == scan::Status::NoNumber || r.length != body.size())
        return scan::Status::NoNumber;
    if (r.status == scan::Status::Ok)
        out = r.value;
    return r.status;
}
} // namespace

bool parseLocaleNumber(const QString &text, double &out)
{
    return parseLocale(text, out) == scan::Status::Ok;
}

double localeNumber(const QString &text)
{
    double v = 0;
    switch (parseLocale(text, v)) {
    case scan::Status::Ok: return v;
    case scan::Status::Overflow: raiseError(ErrNo::Overflow);
    case scan::Status::NoNumber: break;
    }
    raiseError(ErrNo::TypeMismatch);
}

int16_t textToInt16(const QString &text) { return toInt16(localeNumber(text)); }
int32_t textToInt32(const QString &text) { return toInt32(localeNumber(text)); }

QString formatGeneral(double v, int digits) { return formatGeneral(v, digits, decimalSeparator()); }

QString formatGeneral(double v, int digits, QChar separator)
{
    // Negative zero also compares equal to 0, so it is written without a sign.
    if (v == 0)
        return QStringLiteral("0");
    // The 'g' form turns to an exponent once the value needs more than `digits` whole digits: with
    // 15, 1e15 becomes "1E+15".
    QString s = QString::number(v, 'g', digits);
    // QString::number writes "1e+20"; the platform writes "1E+20".
    int e = int(s.indexOf('e'));
    if (e >= 0) {
        QString mant = s.left(e), exp = s.mid(e + 1);
        QChar sign = exp[0];
        QString expDigits = exp.mid(1);
        while (expDigits.size() < 2)
            expDigits.prepend('0');
        s = mant + 'E' + sign + expDigits;
    }
    if (separator != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), separator);
    return s;
}

} // namespace qor::rt
