#include "forms/Preparation.h"

#include <dlfcn.h>
#include <future>

namespace qor::forms {

namespace {
// Kept to the end of the program, whose exit then waits for the work if it is still under way.
std::future<void> &fontReading()
{
    static std::future<void> reading;
    return reading;
}
} // namespace

void prepareFontsInBackground()
{
    using InitFn = int (*)();
    const auto init = reinterpret_cast<InitFn>(::dlsym(RTLD_DEFAULT, "FcInit"));
    if (init && !fontReading().valid())
        fontReading() = std::async(std::launch::async, [init] { init(); });
}

void waitForPreparation()
{
    if (fontReading().valid())
        fontReading().get();
}

} // namespace qor::forms
