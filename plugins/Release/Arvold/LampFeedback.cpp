// The live lamp state and level on the operation page, from the monitored lamp network variable:
// two bytes, the level in steps of 0.5 % and the state (1 on).
#include "ArvoldDevice.h"

#include "ValueBoxes.h"

#include "LibraryRef.h"
#include "SessionState.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "forms/Labels.h"
#include "runtime/NumberFormats.h"

#include "Qor_StrUtl.h"

namespace arvold {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr DispId kNvValue = 20;

int32_t byteOf(const QString &text, int16_t byte)
{
    Qor_StrUtl &strUtl = library(plugIn().gStrUtl);
    QString t = text;
    int16_t from = byte, to = byte, bytes = 2;
    QString one = strUtl.QorSepTabString(t, from, to);
    return strUtl.QorTabStringToDec(one, bytes);
}
} // namespace

void lns_OnNetworkVariableUpdate(int32_t tag)
{
    if (traceHook())
        traceHook()(QStringLiteral("[frmLNS] Private Sub lns_OnNetworkVariableUpdate()"));
    if (tag != kLampTag)
        return;
    // A value that cannot be read shows as off and 0.0.
    skippingFailures([&](auto &f) {
        QString text;
        int32_t state = 0, level = 0;
        f.step([&] { text = object(plugIn().gMonitoredNv).get(kNvValue).toString(); });
        f.step([&] { state = byteOf(text, 2); });
        f.step([&] { level = byteOf(text, 1); });
        f.step([&] { frmMain().TextBox(kLampStateBox).setText(state == 1 ? QStringLiteral("On") : QStringLiteral("Off")); });
        f.step([&] { frmMain().TextBox(kLampLevelBox).setText(rt::formatFixed(level / 2.0, 1)); });
    });
}

} // namespace arvold
