/*
 * Keeps the program's one CP mirror record and converts between entered minutes and raw tenths of
 * a second: holdRaw(10) gives 10.1 x 600 = 6060, and shownMinutes(6060) gives 10 again.
 */
#include "CpMirror.h"

#include "ParameterRecord.h"
#include "ValueEntry.h"

namespace hemlar {

namespace {
constexpr int32_t kTenthsPerMinute = 600;
constexpr double kHoldOffsetMinutes = 0.1;
} // namespace

void CpMirrorRecord::fields(qor::framework::RecordVisitor &v)
{
    // This order fixes the layout of the parameter file; swapping the two would misread saved
    // files.
    v.field(Heartbeat);
    v.field(DebounceTime);
}

CpMirrorRecord &CpMirrorVar()
{
    static CpMirrorRecord record;
    return record;
}

int32_t holdRaw(double minutes) { return qor::framework::deviceValue(minutes + kHoldOffsetMinutes, kTenthsPerMinute); }

int32_t sendRaw(double minutes) { return qor::framework::deviceValue(minutes, kTenthsPerMinute); }

int32_t shownMinutes(int32_t raw) { return raw / kTenthsPerMinute; }

} // namespace hemlar
