/*
 * Holds the one shared mirror record and fixes the order in which visitors see its fields.
 */
#include "CpMirror.h"

#include "ParameterRecord.h"

namespace fennick {

void CpMirrorRecord::fields(qor::framework::RecordVisitor &v)
{
    v.field(LedFunction, 0, 65535);
    v.field(Location);
}

CpMirrorRecord &CpMirrorVar()
{
    static CpMirrorRecord record;
    return record;
}

} // namespace fennick
