/*
 * Transfers one configuration property between the device and a mirror field, converting the sign
 * on the way. ReadCp runs in a traced frame that reports failures, while WriteCp passes over them
 * and tells the outcome by its result. Both work inside inRawFormat and share the unread-field
 * record of plugIn(): noteRead updates it after a read, leftOut asks it before a write. The record
 * goes by the field's address, so callers must pass the mirror field itself, not a copy.
 */
#include "CpAccess.h"

#include "CpAccessSupport.h"
#include "LibraryRef.h"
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
using namespace cpaccess;
const QString kModule = QStringLiteral("M_PlugIn");
const QString kReadTrace = QStringLiteral("[M_PlugIn] Public Sub ReadCp(ByRef ConfigProp...)");
const QString kWriteTrace = QStringLiteral("[M_PlugIn]Public Sub WriteCp(ByRef ConfigProp...)");

void repaintMainDialog()
{
    if (MainDialogFrame *d = mainDialog())
        d->paintPending();
}
} // namespace

bool ReadCp(ObjectRef &ConfigProperty, int32_t &CpMirrorVar, int16_t Length, VbBool Signed, int16_t ProgressMain,
            int16_t ProgressSplash)
{
    // Asked before the frame is opened because the frame's title contains the name.
    std::optional<QString> name = reportName(ConfigProperty);
    bool stored = false;
    traced({kModule, QStringLiteral("ReadCp, Cp-Name : ") + name.value_or(QString()), kReadTrace}, [&](auto &f) {
        // Without its name the failure cannot be reported here; the caller's handling takes it.
        if (!name)
            f.propagateErrors();
        f.step(2, [&] { repaintMainDialog(); });
        inRawFormat(f, ConfigProperty, 3, 3, 8, [&] {
            // Nothing read, nothing stored: a field whose read failed keeps its previous value,
            // also when the error manager answers "next".
            std::optional<int64_t> raw;
            f.step(4, [&] {
                raw = tabStringToNumber(library(plugIn().gStrUtl), object(ConfigProperty).get(kCpValue).toString(), Length);
            });
            f.step(5, [&] {
                if (!raw)
                    return;
                // With Length 1, a raw 255 is stored as -1 when Signed and as 255 otherwise.
                CpMirrorVar = mirrorValue(Signed.isTrue() ? signedFromRaw(*raw, Length) : *raw);
                stored = true;
            });
            f.step(6, [&] { dialogProgress(ProgressMain); });
            f.step(7, [&] {
                if (ProgressSplash != kNoProgress)
                    library(plugIn().gSplScr).QorSplashProgressBarValue(ProgressSplash);
            });
        });
    });
    // Placed after the frame, so a read that failed and was dealt with there still marks the field
    // unread. An error passed on to the caller leaves before this line.
    return noteRead(CpMirrorVar, stored);
}

CpWrite WriteCp(ObjectRef &ConfigProperty, int32_t &CpMirrorVar, int16_t Length, VbBool Signed, int16_t Progress)
{
    if (traceHook())
        traceHook()(kWriteTrace);
    const bool unread = leftOut(CpMirrorVar);
    bool written = false;
    skippingFailures([&](auto &f) {
        f.step([&] { repaintMainDialog(); });
        if (unread) {
            // The bar moves on for a CP that is left out too, so the progress of a whole send does
            // not depend on how many fields are unread.
            f.step([&] { dialogProgress(Progress); });
            return;
        }
        inRawFormat(f, ConfigProperty, 0, 0, 0, [&] {
            // A 64-bit local holds the converted number, so the mirror field keeps its sign: -1
            // with Length 2 is sent as 65535.
            int64_t value = Signed.isTrue() ? rawFromSigned(CpMirrorVar, Length) : int64_t(CpMirrorVar);
            f.step([&] {
                object(ConfigProperty).put(kCpValue, Variant(numberToTabString(library(plugIn().gStrUtl), value, Length)));
                // Set only after the put returned, which is how a passed-over failure still ends
                // as CpWrite::Failed.
                written = true;
            });
            f.step([&] { dialogProgress(Progress); });
        });
    });
    return unread ? CpWrite::LeftOut : written ? CpWrite::Written : CpWrite::Failed;
}

} // namespace qor::framework
