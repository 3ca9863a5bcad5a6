// Tab strings: raw LNS values as decimal bytes separated by TAB, most significant byte first.
#include "StrUtl.h"

#include "runtime/Cp1252.h"
#include "runtime/NumberReaders.h"
#include "runtime/Numbers.h"

#include <cmath>

using namespace qor;
using namespace qor::strutl;

namespace {
double fieldNumber(const QString &field) { return rt::readLeadingNumber(field); }

// The umlauts of the DOS code pages 437 and 850 as their letters of the ANSI code page.
int16_t fromOemUmlaut(int16_t code)
{
    switch (code) {
    case 129: return 252; // ü
    case 132: return 228; // ä
    case 142: return 196; // Ä
    case 148: return 246; // ö
    case 153: return 214; // Ö
    case 154: return 220; // Ü
    default: return code;
    }
}

int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
} // namespace

int32_t StrUtl::QorTabStringToDec(QString &TabString, int16_t &Bytes)
{
    if (Bytes < 1 || isMissing(TabString))
        return 0;
    QStringList fields = fieldsOf(TabString, kTab);
    int32_t sum = 0;
    // From the least significant byte, the last field, on; the sum stays a 32-bit value.
    for (int i = 1; i <= Bytes; ++i)
        sum = rt::toInt32(fieldNumber(fieldFromBack(fields, i)) * std::pow(256.0, i - 1) + sum);
    return sum;
}

QString StrUtl::QorDecToTabString(int32_t Dec, int16_t &Bytes)
{
    if (Bytes < 1)
        return QString();
    if (Bytes >= 5) // 256 to the power 4 does not fit a 32-bit value
        raiseError(ErrNo::Overflow);
    int64_t rest = Dec;
    QStringList fields;
    for (int k = Bytes; k >= 1; --k) {
        int64_t weight = int64_t(1) << (8 * (k - 1));
        // The first field keeps any excess, and the sign of a negative value.
        int64_t field = floorDiv(rest, weight);
        rest -= field * weight;
        fields << QString::number(field);
    }
    return fields.join(kTab);
}

QString StrUtl::QorTabStringToHex(QString &TabString, int16_t &Bytes)
{
    if (Bytes < 1)
        return QString();
    QStringList fields = fieldsOf(TabString, kTab);
    QString hex;
    for (int i = 1; i <= Bytes; ++i) {
        int32_t value = rt::toInt32(fieldNumber(fieldFromFront(fields, i)));
        hex += QorLeftFill(QString::number(uint32_t(value), 16).toUpper(), QStringLiteral("0"), 2);
    }
    return hex;
}

QString StrUtl::QorSepTabString(QString &TabString, int16_t &FromByte, int16_t &ToByte)
{
    if (isMissing(TabString))
        return QString();
    if (FromByte > ToByte)
        raiseError(ErrNo::InvalidCall);
    QStringList fields = fieldsOf(TabString, kTab);
    QStringList picked;
    for (int i = std::max<int>(FromByte, 1); i <= ToByte; ++i)
        picked << fieldFromFront(fields, i);
    return picked.join(kTab);
}

QString StrUtl::QorRawToAscii(const QString &RawString)
{
    if (isMissing(RawString))
        return QString();
    QStringList fields = fieldsOf(RawString, kTab);
    QString text;
    // A code below 1 ends the text; past the last field a missing field reads as 0.
    for (int i = 1;; ++i) {
        int16_t code = fromOemUmlaut(rt::toInt16(fieldNumber(fieldFromFront(fields, i))));
        if (code < 1)
            break;
        if (code > 255)
            raiseError(ErrNo::InvalidCall);
        text += cp1252::toChar(uint8_t(code));
    }
    return text;
}
