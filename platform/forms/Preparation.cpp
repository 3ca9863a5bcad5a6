#include "forms/Preparation.h"

#include "runtime/BackgroundWork.h"

#include <dlfcn.h>
#include <memory>

namespace qor::forms {

namespace {
// Kept to the end of the program, whose exit then waits for the work if it is still under way.
std::unique_ptr<rt::BackgroundWork<void>> &fontReading()
{
    static std::unique_ptr<rt::BackgroundWork<void>> reading;
    return reading;
}
} // namespace

void prepareFontsInBackground()
{
    using InitFn = int (*)();
    const auto init = reinterpret_cast<InitFn>(::dlsym(RTLD_DEFAULT, "FcInit"));
    if (init && !fontReading())
        fontReading() = std::make_unique<rt::BackgroundWork<void>>([init] { init(); });
}

void waitForPreparation()
{
    if (fontReading())
        fontReading()->wait();
}

} // namespace qor::forms
