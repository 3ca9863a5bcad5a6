/*
 * Transfers one configuration property as an unsigned number and leaves the conversion between
 * TAB-separated text and number to the string library. ReadCp reports its failures through a
 * traced frame; WriteCp skips them and answers with a CpWrite value. Both put the transfer inside
 * inRawFormat, which brings the CP's own format back. A read decides through noteRead whether a
 * later write of the same field is carried out or left out.
 */
#include "CpAccessRev2.h"

#include "CpAccessSupport.h"
#include "LibraryRef.h"
#include "SessionState.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"

#include "Qor_StrUtl.h"

#include <optional>

namespace qor::framework::rev2 {

namespace {
using namespace cpaccess;
const QString kReadTrace = QStringLiteral("[M_PlugIn] Public Sub ReadCp(ByRef ConfigProperty As LcaConfigProperty, "
                                          "ByRef CpMirrorVar As Long, ByRef Length As Integer, Optional ByRef "
                                          "Progress As Integer = -1)");
const QString kWriteTrace = QStringLiteral("[M_PlugIn]Public Sub WriteCp(ByRef ConfigProperty As LcaConfigProperty, "
                                           "ByRef CpMirrorVar As Long, ByRef Length As Integer, Optional ByRef "
                                           "Progress As Integer = -1)");
} // namespace

bool ReadCp(ObjectRef &ConfigProperty, int32_t &CpMirrorVar, int16_t Length, int16_t Progress)
{
    std::optional<QString> name = reportName(ConfigProperty);
    bool stored = false;
    traced({QStringLiteral("M_PlugIn"), QStringLiteral("ReadCp, Cp-Name : ") + name.value_or(QString()), kReadTrace},
           [&](auto &f) {
               // Without its name the failure cannot be reported here; the caller's handling takes it.
               if (!name)
                   f.propagateErrors();
               // The numbers are the statement positions of the frame: keeping the format is 1,
               // setting RAW is 2 and restoring is 5, with the transfer's own steps 3 and 4
               // between them.
               inRawFormat(f, ConfigProperty, 1, 2, 5, [&] {
                   f.step(3, [&] {
                       QString text = object(ConfigProperty).get(kCpValue).toString();
                       int16_t length = Length;
                       // The field is assigned only when both the property read and the conversion
                       // returned; an error in either leaves the old value and keeps stored false.
                       CpMirrorVar = library(plugIn().gStrUtl).QorTabStringToDec(text, length);
                       stored = true;
                   });
                   f.step(4, [&] { dialogProgress(Progress); });
               });
           });
    return noteRead(CpMirrorVar, stored);
}

// CpMirrorVar is taken by reference although it is only read, because leftOut looks the field up
// by its address. A by-value parameter would have an address of its own and would not match the
// field ReadCp marked.
CpWrite WriteCp(ObjectRef &ConfigProperty, const int32_t &CpMirrorVar, int16_t Length, int16_t Progress)
{
    if (traceHook())
        traceHook()(kWriteTrace);
    const bool unread = leftOut(CpMirrorVar);
    bool written = false;
    skippingFailures([&](auto &f) {
        // Returns before inRawFormat, so a CP that is left out is not touched at all, not even its
        // format; only the progress bar moves.
        if (unread) {
            f.step([&] { dialogProgress(Progress); });
            return;
        }
        inRawFormat(f, ConfigProperty, 1, 1, 4, [&] {
            f.step(2, [&] {
                // Local copies go to the library call, so neither the mirror field nor the
                // caller's Length can change through it.
                int32_t value = CpMirrorVar;
                int16_t length = Length;
                object(ConfigProperty).put(kCpValue, Variant(library(plugIn().gStrUtl).QorDecToTabString(value, length)));
                written = true;
            });
            f.step(3, [&] { dialogProgress(Progress); });
        });
    });
    // Judged by the put alone: if restoring the format fails afterwards, the result is still
    // Written.
    return unread ? CpWrite::LeftOut : written ? CpWrite::Written : CpWrite::Failed;
}

} // namespace qor::framework::rev2
