// The live lamp state and level of a light controller, from its monitored lamp network variable:
// two bytes, the level in steps of 0.5 % and the state (1 on).
#include "LightControllerFlows.h"

#include "LibraryRef.h"
#include "SessionState.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "forms/Labels.h"
#include "runtime/NumberFormats.h"

#include "Qor_StrUtl.h"

namespace qor::framework {

namespace {
constexpr DispId kNvValue = 20;

// Gets one byte of the value's text, counted from 1, as a number: the range handed to the helper
// starts and ends at the same position.
int32_t byteOf(const QString &text, int16_t byte)
{
    Qor_StrUtl &strUtl = library(plugIn().gStrUtl);
    QString t = text;
    int16_t from = byte, to = byte, bytes = 2;
    QString one = strUtl.QorSepTabString(t, from, to);
    return strUtl.QorTabStringToDec(one, bytes);
}
} // namespace

void LightControllerHooks::lns_OnNetworkVariableUpdate(int32_t Tag)
{
    if (traceHook())
        traceHook()(QStringLiteral("[frmLNS] Private Sub lns_OnNetworkVariableUpdate()"));
    if (Tag != m_controller.lampTag)
        return;
    skippingFailures([&](auto &f) {
        QString text;
        int32_t state = 0, level = 0;
        // Becomes true only after the text was fetched, so a failing get leaves it false.
        bool read = false;
        f.step([&] {
            text = object(plugIn().gMonitoredNv).get(kNvValue).toString();
            read = true;
        });
        // With unreadableLampShowsOff the steps go on with an empty text; a byte that cannot be
        // converted keeps its starting 0.
        if (!read && !m_controller.unreadableLampShowsOff)
            return;
        f.step([&] { state = byteOf(text, 2); });
        f.step([&] { level = byteOf(text, 1); });
        f.step([&] {
            // Any state other than 1 shows "Off".
            frmMain().TextBox(m_controller.lampStateBox).setText(state == 1 ? QStringLiteral("On") : QStringLiteral("Off"));
        });
        // One step is half a percent: level 125 shows 62.5 and level 200 shows 100.0.
        f.step([&] { frmMain().TextBox(m_controller.lampLevelBox).setText(rt::formatFixed(level / 2.0, 1)); });
    });
}

} // namespace qor::framework
