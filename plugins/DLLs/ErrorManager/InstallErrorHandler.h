#pragma once
#include "Qor_ErrMng.h"

#include "automation/ErrorFrame.h"

#include <memory>

// Makes `manager` the error handler and call history of every traced procedure of the process:
// the error frame records trace texts with QorCallStack and hands failures to QorOnError, whose
// answer it follows. The manager is not kept alive by this; once the program has released it,
// trace texts go nowhere and errors go on to the calling procedure as if no handler were set.
inline void installAsErrorHandler(const std::shared_ptr<Qor_ErrMng> &manager)
{
    std::weak_ptr<Qor_ErrMng> weak = manager;
    qor::setTraceHook([weak](const QString &trace) {
        if (auto m = weak.lock())
            m->QorCallStack(trace);
    });
    qor::setErrorHandler([weak](int32_t line, const qor::VbError &error, const QString &module,
                                const QString &procedure) -> int {
        auto m = weak.lock();
        if (!m)
            throw error;
        return m->QorOnError(line, error, module, procedure).toInt16();
    });
}
