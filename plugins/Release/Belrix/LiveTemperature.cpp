// The temperature the sensor reports, shown as text and on the slider over the colour blend.
#include "BelrixDevice.h"

#include "DialogFlags.h"
#include "LibraryRef.h"
#include "SessionState.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "forms/Labels.h"
#include "forms/UpDown.h"
#include "runtime/NumberFormats.h"
#include "runtime/Numbers.h"

#include "Qor_StrUtl.h"

namespace belrix {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr DispId kNvFormat = 24, kNvValue = 20;
} // namespace

// Runs on each update of the monitored temperature: it reads the raw two bytes, turns them into
// degrees and sets the text box and the slider. It writes neither the record nor the changed flag.
void BelrixDevice::lns_OnNetworkVariableUpdate()
{
    // Display sets this flag before its first read and clears it only after an on-line start, so
    // after an off-line start updates keep ending here.
    if (gDisplayBusy.isTrue())
        return;
    skippingFailures([&](auto &f) {
        const ObjectRef &nv = plugIn().gMonitoredNv;
        QString text;
        double celsius = 0;
        // The format has to be set before the value is read, because the next step takes the value
        // as text in it.
        f.step([&] { object(nv).put(kNvFormat, Variant(QStringLiteral("RAW"))); });
        f.step([&] { text = object(nv).get(kNvValue).toString(); });
        f.step([&] {
            int16_t bytes = 2;
            int32_t raw = library(plugIn().gStrUtl).QorTabStringToDec(text, bytes);
            // The two bytes arrive unsigned and are given their sign here: FE 0C is 65036, becomes
            // -500 and so -5.0 degrees.
            if (raw > 32767)
                raw -= 65536;
            celsius = raw / 100.0;
        });
        f.step([&] { frmMain().ctl<forms::TextBox>(QStringLiteral("txtTemperature")).setText(rt::formatFixed(celsius, 1)); });
        f.step([&] {
            auto &slider = frmMain().ctl<forms::Slider>(QStringLiteral("sldTemperature"));
            const double min = slider.get(forms::Slider::IdMin).toDouble();
            const double max = slider.get(forms::Slider::IdMax).toDouble();
            // Held to the slider's own bounds first, then rounded with halves to the even number:
            // 22.5 gives 22, 23.5 gives 24.
            double value = celsius > max ? max : celsius < min ? min : rt::roundHalfEven(celsius);
            slider.put(forms::Slider::IdValue, Variant(int32_t(value)));
        });
    });
}

} // namespace belrix
