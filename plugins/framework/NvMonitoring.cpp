// The update events of monitored network variables.
#include "CpAccess.h"
#include "SessionState.h"
#include "TransferSupport.h"

#include "SkippingFailures.h"

namespace qor::framework {

namespace {
constexpr DispId kNvValue = 20, kNvFormat = 24, kNvTag = 30, kNvChanging = 31, kNvSetting41 = 41, kNvSetting42 = 42;
constexpr int16_t kNotMonitored = 0;
} // namespace

void ActivateBoundUpdate(ObjectRef &Nv, int16_t Tag, VbBool &Ok, VbBool Flag)
{
    // Ok is only ever lowered here, so the caller must set it true beforehand; the writes below
    // are attempted either way.
    if (!systemModeZeroTaken())
        Ok = VbFalse;
    skippingFailures([&](auto &f) {
        // Kept true around the two settings and the format, then put back to false before the tag
        // is written last.
        f.step([&] { object(Nv).put(kNvChanging, Variant(VbTrue)); });
        f.step([&] { object(Nv).put(kNvSetting41, Variant(VbTrue)); });
        f.step([&] { object(Nv).put(kNvSetting42, Variant(Flag)); });
        f.step([&] { object(Nv).put(kNvFormat, Variant(QStringLiteral("RAW"))); });
        f.step([&] { object(Nv).put(kNvChanging, Variant(VbFalse)); });
        f.step([&] { object(Nv).put(kNvTag, Variant(Tag)); });
    });
}

void DeactivateBoundUpdate(ObjectRef &Nv, bool switchOff)
{
    if (!Nv)
        return;
    skippingFailures([&](auto &f) {
        // With switchOff false, setting 41 keeps its value and only the tag goes back to 0.
        if (switchOff)
            f.step([&] { Nv->put(kNvSetting41, Variant(VbFalse)); });
        f.step([&] { Nv->put(kNvTag, Variant(kNotMonitored)); });
    });
}

std::optional<QString> rawNvValue(const ObjectRef &Nv)
{
    return skippingFailures<std::optional<QString>>([&](auto &f) {
        f.step([&] { object(Nv).put(kNvFormat, Variant(QStringLiteral("RAW"))); });
        // Read after the format is put, so the text follows it; a failed read leaves the result
        // empty.
        f.step([&] { f.result = object(Nv).get(kNvValue).toString(); });
    });
}

} // namespace qor::framework
