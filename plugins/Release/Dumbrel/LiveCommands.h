#pragma once
#include "CommandList.h"

#include "automation/Dispatch.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace qor::forms {
class ListItem;
}

// The latest commands the receiver reports: the rows of the command list (one per channel) and
// the preset box, filled from the command NVs' "RAW" value texts.
namespace dumbrel {

// Parts 1 to 7 of text 1101: the command words of the codes 0 to 5, then "Not Connected".
qor::framework::CommandTexts &gCommandText();
// The list rows of the channels, index 0 to 4; none until Display adds them.
std::array<std::shared_ptr<qor::forms::ListItem>, 5> &gChannelRow();

// The preset box's text of the preset NV's value text: "RECALL Preset" or "LEARN Preset" (empty
// for another function), one blank, the preset number.
QString presetText(const QString &rawText);

// The preset box, with the change handlers muted.
void showPreset(const QString &text);

// The value text of a command NV in "RAW"; raises what the NV raises.
QString readRawCommand(const qor::ObjectRef &nv);

// The update handler (frmLNS): tag 1 to 5 refreshes the channel's row, tag 6 the preset box; other
// tags, updates during Display and values that cannot be read change nothing.
void lns_OnNetworkVariableUpdate(int32_t Tag);

} // namespace dumbrel
