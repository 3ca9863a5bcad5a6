/*
 * Writes a byte by indexing a digit string with each half, and reads a digit back by testing three
 * character ranges.
 */
#include "runtime/Hex.h"

namespace qor::rt {

namespace {
QString hexOf(uint8_t code, const char *digits)
{
    QString s(2, QLatin1Char('0'));
    // The high four bits come first: 0x2F gives "2", then "F".
    s[0] = QLatin1Char(digits[code >> 4]);
    s[1] = QLatin1Char(digits[code & 0xF]);
    return s;
}
} // namespace

QString hexByte(uint8_t code) { return hexOf(code, "0123456789ABCDEF"); }
QString hexByteLower(uint8_t code) { return hexOf(code, "0123456789abcdef"); }

int hexDigitValue(QChar c)
{
    char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace qor::rt
