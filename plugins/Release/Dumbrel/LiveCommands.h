#pragma once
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
inline constexpr int kCommandTexts = 7;
inline constexpr int kNotConnected = 6;
std::array<QString, kCommandTexts> &gCommandText();
// The list rows of the channels, index 0 to 4; none until Display adds them.
std::array<std::shared_ptr<qor::forms::ListItem>, 5> &gChannelRow();

// What a row shows of a channel NV's value text: the command word of field 1 (`beyond` for a code
// above 5) and the level of field 2 in percent (half steps of 0.5 %, halves away from zero).
struct CommandRow {
    QString command, level;
};
CommandRow commandRow(const QString &rawText, const QString &beyond);
// The preset box's text of the preset NV's value text: "RECALL Preset" or "LEARN Preset" (empty
// for another function), one blank, the preset number.
QString presetText(const QString &rawText);

// Row i's command and level columns.
void showCommand(int i, const CommandRow &row);
// The preset box, with the change handlers muted.
void showPreset(const QString &text);

// The value text of a command NV in "RAW"; raises what the NV raises.
QString readRawCommand(const qor::ObjectRef &nv);

// The update handler (frmLNS): tag 1 to 5 refreshes the channel's row, tag 6 the preset box; other
// tags, updates during Display and values that cannot be read change nothing.
void lns_OnNetworkVariableUpdate(int32_t Tag);

} // namespace dumbrel
