#pragma once
#include "automation/ErrorFrame.h"
#include "automation/ScopeGuard.h"

namespace qor {

// Runs a library member whose failing statements are skipped. The errors it meets stay inside:
// the caller's Err state is the same afterwards as before.
template <class R = void, class Body>
R skippingFailures(Body &&body)
{
    ErrObject saved = Err();
    ScopeGuard restore([&] { Err() = saved; });
    Err().clear();
    return ignoring<R>(std::forward<Body>(body));
}

// A late-bound object that must be there: Nothing raises 91.
inline Dispatch &object(const ObjectRef &ref)
{
    if (!ref)
        raiseError(ErrNo::ObjectNotSet);
    return *ref;
}

} // namespace qor
