#pragma once
#include "automation/VbError.h"

#include <functional>

// Test help for the libraries: the run-time error number a call raises, 0 when it raises none.
inline int32_t raisedError(const std::function<void()> &call)
{
    try {
        call();
    } catch (const qor::VbError &e) {
        return e.number();
    }
    return 0;
}
