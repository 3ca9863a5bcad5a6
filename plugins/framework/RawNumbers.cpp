#include "RawNumbers.h"

#include "automation/VbError.h"

#include "Qor_StrUtl.h"

#include <limits>

namespace qor::framework {

namespace {
constexpr int16_t kSplitLength = 4;
const QString kTab = QStringLiteral("\t");

bool twosComplementLength(int16_t length) { return length >= 1 && length <= 4; }
int64_t fullRange(int16_t length) { return int64_t(1) << (8 * length); }
} // namespace

int64_t tabStringToNumber(Qor_StrUtl &strUtl, QString text, int16_t length)
{
    if (length != kSplitLength)
        return strUtl.QorTabStringToDec(text, length);
    // As for every other length, the last field is the lowest byte: the low three bytes are the
    // last three fields, the high byte the fourth field from the end (empty when there is none).
    int16_t fourthFromEnd = 4, one = 1, three = 3;
    QString tab = kTab;
    QString high = strUtl.QorGetStringFromBack(text, &fourthFromEnd, &tab);
    return int64_t(strUtl.QorTabStringToDec(high, one)) * (int64_t(1) << 24) + strUtl.QorTabStringToDec(text, three);
}

QString numberToTabString(Qor_StrUtl &strUtl, int64_t value, int16_t length)
{
    if (length != kSplitLength || (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()))
        return strUtl.QorDecToTabString(mirrorValue(value), length);
    int16_t one = 1, three = 3;
    return strUtl.QorDecToTabString(int32_t(value >> 24), one) + kTab +
           strUtl.QorDecToTabString(int32_t(value & 0xFFFFFF), three);
}

int64_t signedFromRaw(int64_t raw, int16_t length)
{
    if (twosComplementLength(length) && raw >= fullRange(length) / 2)
        return raw - fullRange(length);
    return raw;
}

int64_t rawFromSigned(int64_t value, int16_t length)
{
    if (twosComplementLength(length) && value < 0)
        return value + fullRange(length);
    return value;
}

int32_t mirrorValue(int64_t value)
{
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        raiseError(ErrNo::Overflow);
    return int32_t(value);
}

} // namespace qor::framework
