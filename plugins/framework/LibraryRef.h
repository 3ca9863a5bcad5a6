#pragma once
#include "automation/VbError.h"

#include <memory>

namespace qor::framework {

// A library object of the session that must be there: none raises 91, as a call on an object
// variable that is not set does.
template <class T>
T &library(const std::shared_ptr<T> &lib)
{
    if (!lib)
        raiseError(ErrNo::ObjectNotSet);
    return *lib;
}

} // namespace qor::framework
