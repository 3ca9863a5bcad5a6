#pragma once
#include "MainDialogLink.h"
#include "SessionState.h"

#include "SkippingFailures.h"
#include "automation/ScopeGuard.h"

#include <QString>
#include <optional>

// What the single-CP transfers of both revisions share: the CP members they use, the dialog's
// progress bar, the "RAW" bracket around one transfer and what a transfer tells of the field's value.
namespace qor::framework::cpaccess {

inline constexpr DispId kCpValue = 5, kCpName = 6, kCpFormat = 9;
inline constexpr int16_t kNoProgress = -1;
inline const QString kRaw = QStringLiteral("RAW");

// The CP's name for an error report; none when the CP cannot tell it (an unset CP).
inline std::optional<QString> reportName(const ObjectRef &cp)
{
    return skippingFailures<std::optional<QString>>([&](auto &f) {
        f.step([&] { f.result = object(cp).get(kCpName).toString(); });
    });
}

// A read that stored the CP's value makes its field known; one that did not leaves the field's old
// value, which is then unread. Gives `stored` back.
inline bool noteRead(const int32_t &field, bool stored)
{
    UnreadFields &fields = plugIn().unreadFields;
    if (stored)
        fields.markKnown(&field);
    else
        fields.markUnread(&field);
    return stored;
}

// A field whose value was not read is not sent: its CP is left out.
inline bool leftOut(const int32_t &field) { return plugIn().unreadFields.isUnread(&field); }

// Runs `transfer` as statements of frame f between keeping the CP's value format and setting
// "RAW" (statements keepLine and rawLine) and setting the kept format back (restoreLine). The CP
// gets its own format back also when the frame is left through the error manager.
template <class Frame, class Transfer>
void inRawFormat(Frame &f, ObjectRef &cp, int32_t keepLine, int32_t rawLine, int32_t restoreLine, Transfer &&transfer)
{
    std::optional<QString> saved;
    ScopeGuard restore([&] {
        if (saved)
            cp->put(kCpFormat, Variant(*saved));
    });
    f.step(keepLine, [&] { saved = object(cp).get(kCpFormat).toString(); });
    f.step(rawLine, [&] { object(cp).put(kCpFormat, Variant(kRaw)); });
    transfer();
    f.step(restoreLine, [&] {
        if (saved)
            object(cp).put(kCpFormat, Variant(*saved));
        restore.dismiss();
    });
}

} // namespace qor::framework::cpaccess
