/*
 * Walks the five channels in turn, four fields each, for a visitor, and holds the single record in
 * a function-local static made on first use.
 */
#include "CpMirror.h"

#include "ParameterRecord.h"

namespace dumbrel {

void recordFields(CpMirrorRecord &record, qor::framework::RecordVisitor &v)
{
    for (ChannelRecord &c : record) {
        v.field(c.Reserved);
        v.field(c.DimSpeed);
        v.field(c.SwitchOffTimer);
        v.field(c.IrGroup);
    }
}

CpMirrorRecord &CpMirrorVar()
{
    static CpMirrorRecord record;
    return record;
}

} // namespace dumbrel
