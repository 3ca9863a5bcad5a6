/*
 * Keeps the mirror record in a function-local static, so all callers share and change the same
 * object.
 */
#include "EsquorRecord.h"

namespace esquor {

CpMirrorRecord &CpMirrorVar()
{
    static CpMirrorRecord record;
    return record;
}

} // namespace esquor
