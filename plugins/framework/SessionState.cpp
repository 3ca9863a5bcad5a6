/*
 * Creates the shared state on first use; a reset assigns in place, so held references stay valid.
 */
#include "SessionState.h"

namespace qor::framework {

M_PlugInState &plugIn()
{
    static M_PlugInState state;
    return state;
}

void resetPlugIn() { plugIn() = M_PlugInState{}; }

} // namespace qor::framework
