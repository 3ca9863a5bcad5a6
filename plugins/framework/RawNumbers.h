#pragma once
#include <QString>
#include <cstdint>

class Qor_StrUtl;

// Raw CP values between their tab-string text and numbers. The string helpers convert values that
// fit 32 bits; a 4-byte value is handled as its high byte and its low three bytes, so that the
// whole unsigned range and two's-complement values of 4 bytes work.
namespace qor::framework {

// The unsigned number of the last Length fields of a tab string (the last field is the lowest
// byte; a missing field counts as 0).
int64_t tabStringToNumber(Qor_StrUtl &strUtl, QString text, int16_t length);
// The tab string of a number of Length bytes.
QString numberToTabString(Qor_StrUtl &strUtl, int64_t value, int16_t length);

// Two's complement of Length bytes (1 to 4; other lengths are left as they are).
int64_t signedFromRaw(int64_t raw, int16_t length);
int64_t rawFromSigned(int64_t value, int16_t length);

// The value as a mirror field; raises 6 when it does not fit 32 bits.
int32_t mirrorValue(int64_t value);

} // namespace qor::framework
