// Values rather than windows: the empty test, the bit helpers and the pause.
#include "WinUtl.h"

#include "runtime/Clock.h"

using namespace qor;

namespace {
// The mask of a bit position: 2 to the power BitPos as a 32-bit integer. Position 31 and above do
// not fit (6); negative positions give no bit at all.
uint32_t maskOf(int16_t bitPos)
{
    if (bitPos >= 31)
        raiseError(ErrNo::Overflow);
    return bitPos < 0 ? 0u : (1u << bitPos);
}
} // namespace

Variant WinUtl::QorMakeEmpty(Variant &varCurrent)
{
    if (varCurrent.isEmpty())
        varCurrent = Variant(QString());
    if (varCurrent.isNull())
        return Variant(QString());
    return varCurrent;
}

VbBool WinUtl::QorGetBit(int32_t Value, int16_t BitPos)
{
    return VbBool::fromBool((uint32_t(Value) & maskOf(BitPos)) != 0);
}

int32_t WinUtl::QorSetBit(int32_t Value, int16_t BitPos, VbBool BitValue)
{
    uint32_t mask = maskOf(BitPos);
    return int32_t(BitValue.isMinusOne() ? (uint32_t(Value) | mask) : (uint32_t(Value) & ~mask));
}

void WinUtl::QorPause(int16_t &intPauseTime)
{
    // The program's monotonic clock: the wait ends after the time asked, also across midnight or
    // a change of the system time. A sleep, not a spin; no window events are processed meanwhile.
    rt::sleepMs(int64_t(intPauseTime) * 1000);
}
