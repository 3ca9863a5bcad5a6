/*
 * Reads the longest number at the front of a text and reports status, characters used and value in
 * a Result, raising no error itself. decimal marks off the digit runs in the caller's text, then
 * builds an ASCII copy for std::from_chars, keeping the exponent as an integer beside it to judge
 * values that do not fit. prefixed gathers its digits directly in a 64-bit integer. A caller that
 * cares about trailing characters compares length with the size of its text.
 */
#include "runtime/NumberScan.h"
#include "runtime/Hex.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace qor::rt::scan {

namespace {
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

qsizetype skipDigits(QStringView t, qsizetype i)
{
    while (i < t.size() && isDigit(t[i]))
        ++i;
    return i;
}

bool isExponentLetter(QChar c)
{
    char16_t u = c.unicode();
    return u == 'E' || u == 'e' || u == 'D' || u == 'd';
}

// The power of ten of the first significant digit (1 for "12", -1 for ".05"), to tell an overflow
// from an underflow when the conversion reports a value out of range.
long magnitude(QStringView intDigits, QStringView fracDigits, long exponent)
{
    for (qsizetype k = 0; k < intDigits.size(); ++k)
        if (intDigits[k] != QLatin1Char('0'))
            return long(intDigits.size() - k - 1) + exponent;
    for (qsizetype k = 0; k < fracDigits.size(); ++k)
        if (fracDigits[k] != QLatin1Char('0'))
            return -long(k + 1) + exponent;
    return 0;
}

int digitValue(QChar c, int base)
{
    int d = hexDigitValue(c);
    // An "8" under base 8 becomes -1 and so ends the octal scan.
    return d < base ? d : -1;
}
} // namespace

Result decimal(QStringView t, const DecimalRules &rules)
{
    qsizetype i = 0;
    bool negative = false;
    if (rules.sign && i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        negative = t[i++] == QLatin1Char('-');

    qsizetype intStart = i;
    i = skipDigits(t, i);
    QStringView intDigits = t.mid(intStart, i - intStart);
    QStringView fracDigits;
    if (i < t.size() && t[i] == rules.point) {
        qsizetype fracEnd = skipDigits(t, i + 1);
        fracDigits = t.mid(i + 1, fracEnd - i - 1);
        // The point counts only with a digit on at least one side: "5." has length 2, while "."
        // alone is no number.
        if (!intDigits.isEmpty() || !fracDigits.isEmpty())
            i = fracEnd;
    }
    if (intDigits.isEmpty() && fracDigits.isEmpty())
        return {};

    // std::from_chars takes no leading "+", no "D" exponent and no separator but ".", so the
    // number is spelled anew in the form it accepts.
    std::string ascii;
    ascii.reserve(size_t(i) + 16);
    if (negative)
        ascii += '-';
    for (QChar c : intDigits)
        ascii += char(c.unicode());
    ascii += '.';
    for (QChar c : fracDigits)
        ascii += char(c.unicode());

    long exponent = 0;
    if (rules.exponent && i < t.size() && isExponentLetter(t[i])) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < t.size() && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-')))
            expNegative = t[j++] == QLatin1Char('-');
        qsizetype expEnd = skipDigits(t, j);
        // Without digits i stays before the letter, so "1e+" reads 1 with length 1.
        if (expEnd > j) {
            ascii += expNegative ? "e-" : "e";
            for (qsizetype k = j; k < expEnd; ++k) {
                ascii += char(t[k].unicode());
                if (exponent < 1000000) // far beyond any Double; keeps the sum below from overflowing
                    exponent = exponent * 10 + (t[k].unicode() - '0');
            }
            if (expNegative)
                exponent = -exponent;
            i = expEnd;
        }
    }

    double value = 0.0;
    auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    (void)end;
    // The same error code stands for too large and too small. The magnitude tells them apart:
    // "1e400" gives 400 and overflows, "1e-400" gives -400 and reads 0.
    if (ec == std::errc::result_out_of_range) {
        if (magnitude(intDigits, fracDigits, exponent) > 0)
            return {Status::Overflow, i, 0.0};
        value = 0.0;
    }
    if (value == 0.0)
        value = 0.0; // no negative zero
    return {Status::Ok, i, value};
}

Result prefixed(QStringView t, bool octal)
{
    if (t.size() < 2 || t[0] != QLatin1Char('&'))
        return {};
    char16_t kind = t[1].toUpper().unicode();
    int base = kind == 'H' ? 16 : (octal && kind == 'O') ? 8 : 0;
    if (base == 0)
        return {};

    qsizetype i = 2;
    uint64_t value = 0;
    bool overflow = false;
    for (int d; i < t.size() && (d = digitValue(t[i], base)) >= 0; ++i) {
        // Adding stops once the value passes 32 bits, which keeps the 64-bit arithmetic from
        // wrapping, but the loop goes on so that length still covers every digit.
        if (!overflow)
            value = value * uint64_t(base) + uint64_t(d);
        overflow = overflow || value > 0xFFFFFFFFull;
    }
    qsizetype digits = i - 2;
    if (digits == 0)
        return {};
    if (overflow)
        return {Status::Overflow, i, 0.0};
    // Leading zeros count as digits, so "&H0FFFF" has five and stays 65535. In octal the value
    // decides too: "&O200000" has six digits but is 65536, so it becomes a 32-bit integer.
    bool sixteenBit = base == 16 ? digits <= 4 : (digits <= 6 && value <= 0xFFFF);
    double typed = sixteenBit ? double(int16_t(uint16_t(value))) : double(int32_t(uint32_t(value)));
    return {Status::Ok, i, typed};
}

} // namespace qor::rt::scan
