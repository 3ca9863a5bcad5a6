// The about window of a second-revision program: captioned with the device kind (string 901).
#include "StartUpRev2.h"

#include "M_Resources.h"
#include "StartUpSteps.h"

namespace qor::framework::rev2 {

int32_t ShowAbout(int32_t FormType)
{
    return traced<int32_t>(
        {QStringLiteral("M_LcaPlugIn"), QStringLiteral("ShowAbout"), QStringLiteral("[M_LcaPlugIn] Public Sub ShowAbout()")},
        [&](auto &f) { startup::fillAndShowAbout(f, FormType, [] { return gLoadResStringRaw(901); }); });
}

} // namespace qor::framework::rev2
