// The start of a network variable's update events, in the second revision: the NV's settings and
// tag only; the device code sets the value format where it reads the value.
#include "CpAccessRev2.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"

namespace qor::framework::rev2 {

namespace {
constexpr DispId kNvTag = 30, kNvChanging = 31, kNvSetting41 = 41, kNvSetting42 = 42;
} // namespace

void ActivateBoundUpdate(ObjectRef &Nv, int16_t Tag, VbBool Enable, bool ignoreErrors)
{
    traced({QStringLiteral("M_LcaPlugIn"), QStringLiteral("ActivateBoundUpdate"),
            QStringLiteral("[M_LcaPlugIn] Public Sub ActivateBoundUpdate")},
           [&](auto &f) {
               if (ignoreErrors)
                   f.ignoreErrors();
               f.step(1, [&] { object(Nv).put(kNvChanging, Variant(VbTrue)); });
               f.step(2, [&] { object(Nv).put(kNvSetting41, Variant(VbTrue)); });
               f.step(3, [&] { object(Nv).put(kNvSetting42, Variant(VbBool::fromBool(Enable.isTrue()))); });
               f.step(4, [&] { object(Nv).put(kNvChanging, Variant(VbFalse)); });
               f.step(5, [&] { object(Nv).put(kNvTag, Variant(Tag)); });
           });
}

} // namespace qor::framework::rev2
