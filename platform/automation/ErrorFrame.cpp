#include "automation/ErrorFrame.h"

#include <cstdlib>

namespace qor {

namespace {
ErrorHandler &handlerSlot()
{
    static ErrorHandler h;
    return h;
}
TraceHook &traceSlot()
{
    static TraceHook h;
    return h;
}
EndProgramHook &endSlot()
{
    static EndProgramHook h;
    return h;
}
} // namespace

void setErrorHandler(ErrorHandler h) { handlerSlot() = std::move(h); }
void setTraceHook(TraceHook h) { traceSlot() = std::move(h); }
void setEndProgramHook(EndProgramHook h) { endSlot() = std::move(h); }
const ErrorHandler &errorHandler() { return handlerSlot(); }
const TraceHook &traceHook() { return traceSlot(); }

void endProgram()
{
    if (endSlot())
        endSlot()();
    // The hook is expected not to return; if it does, or there is none, end here.
    std::_Exit(1);
}

} // namespace qor
