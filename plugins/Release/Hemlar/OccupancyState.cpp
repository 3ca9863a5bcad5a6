// The occupancy state the sensor reports, shown on the Operation page: read once at start-up,
// then from every update of the occupancy NV.
#include "HemlarDevice.h"

#include "LibraryRef.h"
#include "SessionState.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "forms/Labels.h"
#include "runtime/Numbers.h"

#include "Qor_SplScr.h"

#include <cmath>

namespace hemlar {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr DispId kNvTag = 8, kNvValue = 20, kNvFormat = 24, kNvChanging = 31;
constexpr int kNotAvailable = 4, kNotConnected = 5;

void showState(const QString &text) { frmMain().TextBox(kStateBox).setText(text); }
} // namespace

QString HemlarDevice::stateText(double value) const
{
    // The four states of the sensor are 0 to 3; anything else it may send is no state.
    if (value >= 0 && value <= 3 && value == std::floor(value))
        return m_stateTexts[size_t(value)];
    return m_stateTexts[kNotAvailable];
}

void HemlarDevice::ShowOccupancyState()
{
    skippingFailures([&](auto &f) {
        const ObjectRef &nv = plugIn().gMonitoredNv;
        f.step([&] { object(nv).put(kNvChanging, Variant(VbTrue)); });
        f.step([&] { object(nv).put(kNvFormat, Variant(QStringLiteral("RAW"))); });
        f.step([&] { object(nv).put(kNvChanging, Variant(VbFalse)); });
        f.step([&] { showState(stateText(rt::localeNumber(object(nv).get(kNvValue).toString()))); });
        if (Err().number() != 0)
            f.step([&] { showState(m_stateTexts[kNotConnected]); });
        f.step([&] { library(plugIn().gSplScr).QorSplashProgressBarValue(100); });
    });
}

void HemlarDevice::lns_OnNetworkVariableUpdate(int32_t Tag, const QString &Value)
{
    skippingFailures([&](auto &f) {
        const ObjectRef &nv = plugIn().gMonitoredNv;
        f.step([&] { object(nv).put(kNvFormat, Variant(QStringLiteral("RAW"))); });
        // A tag that cannot be compared counts as the occupancy NV's.
        bool ours = true;
        f.step([&] { ours = Tag == object(nv).get(kNvTag).toInt16(); });
        if (!ours)
            return;
        // A value that is no number leaves the last state standing.
        f.step([&] { showState(stateText(rt::localeNumber(Value))); });
    });
}

} // namespace hemlar
