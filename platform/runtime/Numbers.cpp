#include "runtime/Numbers.h"
#include "automation/VbError.h"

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
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

double roundHalfAway(double v)
{
    if (!std::isfinite(v))
        return v;
    return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
}

int16_t toInt16(double v)
{
    double r = roundHalfEven(v);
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
    if (std::isfinite(v) && std::fabs(v) > double(std::numeric_limits<float>::max()))
        raiseError(ErrNo::Overflow);
    return float(v);
}

namespace {
QChar &separatorSlot()
{
    static QChar sep = QLocale::system().decimalPoint().isEmpty() ? QChar('.')
                                                                   : QLocale::system().decimalPoint().at(0);
    return sep;
}

bool isBlank(QChar c) { return c == ' ' || c == '\t'; }
} // namespace

QChar decimalSeparator() { return separatorSlot(); }
void setDecimalSeparator(QChar c) { separatorSlot() = c; }
void resetDecimalSeparatorFromLocale()
{
    QString dp = QLocale::system().decimalPoint();
    separatorSlot() = dp.isEmpty() ? QChar('.') : dp.at(0);
}

bool parseLocaleNumber(const QString &text, double &out)
{
    int i = 0, n = int(text.size());
    while (i < n && isBlank(text[i]))
        ++i;
    while (n > i && isBlank(text[n - 1]))
        --n;
    if (i >= n)
        return false;

    if (text[i] == '&' && i + 1 < n) {
        QChar kind = text[i + 1].toUpper();
        int base = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
        if (base == 0 || i + 2 >= n || n - (i + 2) > (base == 16 ? 8 : 11))
            return false;
        bool ok = false;
        qulonglong u = text.mid(i + 2, n - i - 2).toULongLong(&ok, base);
        if (!ok || u > 0xFFFFFFFFull)
            return false;
        // Like the platform: up to 4 hex digits read as a 16-bit value, more as a 32-bit value.
        if (base == 16 && n - (i + 2) <= 4)
            out = double(int16_t(uint16_t(u)));
        else
            out = double(int32_t(uint32_t(u)));
        return true;
    }

    QString s;
    s.reserve(n - i);
    int p = i;
    if (text[p] == '+' || text[p] == '-')
        s += text[p++];
    bool digits = false;
    while (p < n && text[p].isDigit()) {
        s += text[p++];
        digits = true;
    }
    if (p < n && text[p] == decimalSeparator()) {
        s += '.';
        ++p;
        while (p < n && text[p].isDigit()) {
            s += text[p++];
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (p < n && (text[p] == 'e' || text[p] == 'E' || text[p] == 'd' || text[p] == 'D')) {
        s += 'e';
        ++p;
        if (p < n && (text[p] == '+' || text[p] == '-'))
            s += text[p++];
        bool expDigits = false;
        while (p < n && text[p].isDigit()) {
            s += text[p++];
            expDigits = true;
        }
        if (!expDigits)
            return false;
    }
    if (p != n)
        return false;
    bool ok = false;
    double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

double localeNumber(const QString &text)
{
    double v = 0;
    if (!parseLocaleNumber(text, v))
        raiseError(ErrNo::TypeMismatch);
    return v;
}

QString formatGeneral(double v, int digits)
{
    if (v == 0)
        return QStringLiteral("0");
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
    if (decimalSeparator() != '.')
        s.replace('.', decimalSeparator());
    return s;
}

} // namespace qor::rt
