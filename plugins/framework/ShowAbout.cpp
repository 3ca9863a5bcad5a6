// The about window as the program fills it, in about mode (from the main dialog) or in install
// mode (started by hand).
#include "M_PlugIn.h"

#include "PlugInSettings.h"
#include "StartUpSteps.h"

namespace qor::framework {

int32_t ShowAbout(int32_t FormType)
{
    return traced<int32_t>(
        {QStringLiteral("M_LcaPlugIn"), QStringLiteral("ShowAbout"), QStringLiteral("[M_LcaPlugIn] Public Sub ShowAbout()")},
        [&](auto &f) { startup::fillAndShowAbout(f, FormType, [] { return plugInSettings().productName; }); });
}

} // namespace qor::framework
