// The latest command of each push button, shown live in the Operation page's list.
#include "GorvathDevice.h"

#include "CpTransfer.h"

#include "CpAccess.h"
#include "DialogFlags.h"

#include "SkippingFailures.h"
#include "forms/ListView.h"

namespace gorvath {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr DispId kNvFormat = 24;
} // namespace

void GorvathDevice::lns_OnNetworkVariableUpdate(int32_t Tag)
{
    if (gDisplayBusy.isTrue())
        return;
    // The tag names the push button (1 or 2); any other tag selects nothing.
    if (Tag < 1 || Tag > kButtonCount)
        return;
    const ObjectRef &nv = gButtons()[size_t(Tag - 1)].nv;
    forms::ListItem *row = gButtonRow()[size_t(Tag - 1)].get();
    if (!nv || !row)
        return;
    skippingFailures([&](auto &f) {
        // The event's own value is not used: the NV is read again. A value that cannot be read
        // leaves the row as it was rather than show a command that was never sent.
        if (const std::optional<QString> text = rawNvValue(nv))
            f.step([&] { showLatestCommand(*row, *text, gCommandText()); });
        f.step([&] { object(nv).put(kNvFormat, Variant(QString())); });
    });
}

} // namespace gorvath
