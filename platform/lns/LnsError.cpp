/*
 * Passes LNS errors to raiseError under one shared source name.
 */
#include "lns/LnsError.h"

namespace qor::lns {

void raiseLns(int32_t number, const QString &description)
{
    raiseError(number, kLnsSource, description);
}

} // namespace qor::lns
