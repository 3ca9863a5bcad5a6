// How the pages and the CP mirror record keep in step: filling the controls, the LED function boxes
// with their exclusive groups, and the typed location.
#include "FennickDevice.h"

#include "CpMirror.h"
#include "CpTransfer.h"

#include "DialogFlags.h"
#include "LibraryRef.h"
#include "SessionState.h"
#include "TransferSupport.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/Buttons.h"
#include "forms/Colors.h"
#include "forms/Labels.h"

#include "Qor_WinUtl.h"

#include <vector>

namespace fennick {

using namespace qor;
using namespace qor::framework;

namespace {
// The boxes of one exclusive group, the first one that is set wins.
const std::vector<int16_t> kInfrared{15, 14, 10}, kOccupancy{13, 12};
const int16_t kBits[] = {0, 15, 14, 10, 11, 13, 12};
constexpr int32_t kButtonText = int32_t(0x80000012);

forms::CheckBox &bitBox(int16_t bit) { return frmMain().ctl<forms::CheckBox>(QStringLiteral("CheckBox"), bit); }

bool bitSet(int16_t bit) { return library(plugIn().gWinUtl).QorGetBit(CpMirrorVar().LedFunction, bit).isTrue(); }

void setBit(int16_t bit, bool on)
{
    int32_t &field = CpMirrorVar().LedFunction;
    field = library(plugIn().gWinUtl).QorSetBit(field, bit, VbBool::fromBool(on));
}

const std::vector<int16_t> *groupOf(int16_t bit)
{
    for (const auto *g : {&kInfrared, &kOccupancy})
        if (std::find(g->begin(), g->end(), bit) != g->end())
            return g;
    return nullptr;
}

// Each box of the group from its bit, every box usable; then the first checked box disables and
// unchecks the others. The record keeps a bit whose box this unchecks.
void fillGroup(const std::vector<int16_t> &group)
{
    for (int16_t bit : group) {
        bitBox(bit).setEnabled(true);
        bitBox(bit).setValue(bitSet(bit) ? 1 : 0);
    }
    for (int16_t bit : group) {
        if (bitBox(bit).value() != 1)
            continue;
        for (int16_t other : group)
            if (other != bit) {
                bitBox(other).setEnabled(false);
                bitBox(other).setValue(0);
            }
    }
}
// Marks the controls of the fields the device could not be read for; a field known again loses
// the mark. The node has no value check, so no value counts as invalid.
void showUnreadMarks()
{
    const UnreadFields &unread = plugIn().unreadFields;
    const CpMirrorRecord &record = CpMirrorVar();
    showUnreadMark(frmMain().TextBox(0), unread.isUnread(&record.Location), false, forms::SysColor::WindowText);
    if (!node().gLedFunctionFound.isTrue())
        return;
    for (int16_t bit : kBits)
        showUnreadMark(bitBox(bit), unread.isUnread(&record.LedFunction), false, kButtonText);
}
} // namespace

void FennickDevice::SetGeneralControls()
{
    traced(frmMainProcedure("SetGeneralControls", "Private Sub SetGeneralControls()"),
           [&](auto &f) {
               FillingControls filled;
               f.step(2, [&] { frmMain().TextBox(0).setText(CpMirrorVar().Location); });
               if (!node().gLedFunctionFound.isTrue())
                   return;
               f.step(3, [&] { bitBox(0).setValue(bitSet(0) ? 1 : 0); });
               f.step(3, [&] { fillGroup(kInfrared); });
               f.step(3, [&] { bitBox(11).setValue(bitSet(11) ? 1 : 0); });
               f.step(4, [&] { fillGroup(kOccupancy); });
           });
    showUnreadMarks();
}

void FennickDevice::CheckBox_Click(int16_t Index)
{
    if (gFillingControls.isTrue())
        return;
    const bool checked = bitBox(Index).value() != 0;
    setBit(Index, checked);
    plugIn().unreadFields.entered(&CpMirrorVar().LedFunction);
    for (int16_t bit : kBits)
        bitBox(bit).setForeColor(kButtonText);
    markEdited();
    const std::vector<int16_t> *group = groupOf(Index);
    if (!group)
        return;
    // The partners are usable exactly while this box is unchecked; none of them stays checked,
    // nor its bit set: a bit no box shows is never sent after the user's choice.
    FillingControls done;
    for (int16_t partner : *group) {
        if (partner == Index)
            continue;
        bitBox(partner).setEnabled(!checked);
        bitBox(partner).setValue(0);
        setBit(partner, false);
    }
}

void FennickDevice::TextBox_Change(int16_t Index)
{
    if (gFillingControls.isTrue() || Index != 0)
        return;
    CpMirrorVar().Location = frmMain().TextBox(0).text() + QChar(0);
    plugIn().unreadFields.entered(&CpMirrorVar().Location);
    frmMain().TextBox(0).setForeColor(forms::SysColor::WindowText);
    markEdited();
}

} // namespace fennick
