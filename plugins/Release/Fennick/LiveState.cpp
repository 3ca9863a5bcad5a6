// The emergency state the device reports, shown live on the emergency page.
#include "FennickDevice.h"

#include "CpTransfer.h"

#include "CpAccess.h"
#include "LibraryRef.h"
#include "SessionState.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "forms/Labels.h"

#include "Qor_StrUtl.h"

namespace fennick {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr int16_t kStateBox = 17, kValueBox = 18;

// The number field `n` (1-based) of a RAW value text begins with; 0 when it holds none.
int32_t fieldOf(QString text, int16_t n)
{
    int16_t from = n, to = n;
    const QString field = library(plugIn().gStrUtl).QorSepTabString(text, from, to);
    return field.trimmed().toInt();
}
} // namespace

void FennickDevice::lns_OnNetworkVariableUpdate()
{
    const ObjectRef &nv = plugIn().gMonitoredNv;
    if (!nv || !frmMainLoaded())
        return;
    // Every failure is passed over: the boxes keep their last texts.
    skippingFailures([&](auto &f) {
        const std::optional<QString> value = rawNvValue(nv);
        if (!value)
            return;
        const QString &text = *value;
        // Byte 1 is the emergency value in half percent, byte 2 the state (0 off).
        f.step([&] { frmMain().TextBox(kStateBox).setText(fieldOf(text, 2) != 0 ? QStringLiteral("On") : QStringLiteral("Off")); });
        f.step([&] { frmMain().TextBox(kValueBox).setText(QString::number(fieldOf(text, 1) / 2.0, 'f', 1)); });
    });
}

} // namespace fennick
