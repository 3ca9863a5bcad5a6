/*
 * Keeps the one record in a function-local static and hands its fields to a visitor, button by
 * button.
 */
#include "CpMirror.h"

#include "ParameterRecord.h"

namespace gorvath {

void CpMirrorRecord::fields(qor::framework::RecordVisitor &v)
{
    for (ButtonRecord &b : button) {
        v.field(b.DimSpeed);
        v.field(b.SwitchOffTimer);
        v.field(b.ToggleSwitch);
    }
}

CpMirrorRecord &CpMirrorVar()
{
    static CpMirrorRecord record;
    return record;
}

} // namespace gorvath
