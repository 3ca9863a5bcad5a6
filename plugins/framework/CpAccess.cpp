#include "CpAccess.h"

#include "LibraryRef.h"
#include "MainDialogLink.h"
#include "RawNumbers.h"
#include "SessionState.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"
#include "automation/ScopeGuard.h"

#include "Qor_SplScr.h"
#include "Qor_StrUtl.h"

#include <optional>

namespace qor::framework {

namespace {
constexpr DispId kCpValue = 5, kCpName = 6, kCpFormat = 9;
const QString kRaw = QStringLiteral("RAW");
const QString kModule = QStringLiteral("M_PlugIn");
const QString kReadTrace = QStringLiteral("[M_PlugIn] Public Sub ReadCp(ByRef ConfigProp...)");
const QString kWriteTrace = QStringLiteral("[M_PlugIn]Public Sub WriteCp(ByRef ConfigProp...)");
constexpr int16_t kUnchanged = -1;

void repaintMainDialog()
{
    if (MainDialogFrame *d = mainDialog())
        d->repaint();
}

void mainProgress(int16_t value)
{
    if (value == kUnchanged)
        return;
    if (MainDialogFrame *d = mainDialog())
        d->setProgressBarValue(value);
}

// The CP's name for the error report; none when the CP cannot tell it (an unset CP).
std::optional<QString> cpName(const ObjectRef &cp)
{
    return skippingFailures<std::optional<QString>>([&](auto &f) {
        f.step([&] { f.result = object(cp).get(kCpName).toString(); });
    });
}
} // namespace

bool ReadCp(ObjectRef &ConfigProperty, int32_t &CpMirrorVar, int16_t Length, VbBool Signed, int16_t ProgressMain,
            int16_t ProgressSplash)
{
    std::optional<QString> name = cpName(ConfigProperty);
    bool stored = false;
    traced({kModule, QStringLiteral("ReadCp, Cp-Name : ") + name.value_or(QString()), kReadTrace}, [&](auto &f) {
        // Without its name the failure cannot be reported here; the caller's handling takes it.
        if (!name)
            f.propagateErrors();
        std::optional<QString> saved;
        // The CP keeps its own format whichever way this procedure is left.
        ScopeGuard restore([&] {
            if (saved)
                ConfigProperty->put(kCpFormat, Variant(*saved));
        });
        // Nothing read, nothing stored: a field whose read failed keeps its previous value, also
        // when the error manager answers "next".
        std::optional<int64_t> raw;
        f.step(2, [&] { repaintMainDialog(); });
        f.step(3, [&] { saved = object(ConfigProperty).get(kCpFormat).toString(); });
        f.step(3, [&] { object(ConfigProperty).put(kCpFormat, Variant(kRaw)); });
        f.step(4, [&] {
            raw = tabStringToNumber(library(plugIn().gStrUtl), object(ConfigProperty).get(kCpValue).toString(), Length);
        });
        f.step(5, [&] {
            if (!raw)
                return;
            CpMirrorVar = mirrorValue(Signed.isTrue() ? signedFromRaw(*raw, Length) : *raw);
            stored = true;
        });
        f.step(6, [&] { mainProgress(ProgressMain); });
        f.step(7, [&] {
            if (ProgressSplash != kUnchanged)
                library(plugIn().gSplScr).QorSplashProgressBarValue(ProgressSplash);
        });
        f.step(8, [&] {
            if (saved)
                object(ConfigProperty).put(kCpFormat, Variant(*saved));
            restore.dismiss();
        });
    });
    return stored;
}

bool WriteCp(ObjectRef &ConfigProperty, int32_t &CpMirrorVar, int16_t Length, VbBool Signed, int16_t Progress)
{
    if (traceHook())
        traceHook()(kWriteTrace);
    bool written = false;
    skippingFailures([&](auto &f) {
        std::optional<QString> saved;
        f.step([&] { repaintMainDialog(); });
        f.step([&] { saved = object(ConfigProperty).get(kCpFormat).toString(); });
        f.step([&] { object(ConfigProperty).put(kCpFormat, Variant(kRaw)); });
        int64_t value = Signed.isTrue() ? rawFromSigned(CpMirrorVar, Length) : int64_t(CpMirrorVar);
        f.step([&] {
            object(ConfigProperty).put(kCpValue, Variant(numberToTabString(library(plugIn().gStrUtl), value, Length)));
            written = true;
        });
        f.step([&] { mainProgress(Progress); });
        f.step([&] {
            if (saved)
                object(ConfigProperty).put(kCpFormat, Variant(*saved));
        });
    });
    return written;
}

} // namespace qor::framework
