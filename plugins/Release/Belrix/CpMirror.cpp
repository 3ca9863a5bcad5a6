/*
 * Holds the program's single record and passes its fields to a visitor in a fixed order, reserved
 * text first.
 */
#include "CpMirror.h"

#include "ParameterRecord.h"

namespace belrix {

void CpMirrorRecord::fields(qor::framework::RecordVisitor &v)
{
    v.field(Reserved);
    v.field(minDeltaTemp);
    v.field(minSendTime);
    v.field(maxSendTime);
    v.field(offsetTemp);
    v.field(GainMultiplier);
    v.field(GainDivider);
}

CpMirrorRecord &CpMirrorVar()
{
    static CpMirrorRecord record;
    return record;
}

} // namespace belrix
