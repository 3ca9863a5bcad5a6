/*
 * Hands each caller the same record, built on the first call.
 */
#include "CpMirror.h"

namespace arvold {

CpMirrorRecord &CpMirrorVar()
{
    static CpMirrorRecord record;
    return record;
}

} // namespace arvold
