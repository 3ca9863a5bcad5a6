// How the Configuration page and the CP mirror record keep in step: filling the boxes, the user's
// typing, stepping and leaving a box, the range check of the record and the check that keeps the
// maximum send time from passing the hold time.
#include "HemlarDevice.h"

#include "CpMirror.h"
#include "CpTransfer.h"

#include "DialogFlags.h"
#include "LibraryRef.h"
#include "M_Resources.h"
#include "SessionState.h"
#include "TransferSupport.h"
#include "ValueEntry.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/Buttons.h"
#include "forms/Colors.h"
#include "forms/Dialogs.h"
#include "forms/Labels.h"
#include "forms/MenuBar.h"
#include "runtime/Numbers.h"

#include "Qor_WinUtl.h"

namespace hemlar {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr int16_t kRangeMessage = 1405;
constexpr double kMaxMinutes = 60;
// While typing a box is red above 60.1: the hold time's extra tenth still counts as in range.
constexpr double kColourMax = 60.1;

// The box's value: the empty text reads 0, as does a text that begins with no number.
double boxValue(int16_t index) { return plainValue(frmMain().TextBox(index).text()); }
bool isTimeBox(int16_t index) { return index == kHoldBox || index == kMaxSendBox; }
forms::Label &warning() { return frmMain().ctl<forms::Label>(QStringLiteral("lblMessage")); }

// The field a time box shows and edits.
int32_t &fieldOf(int16_t index) { return index == kHoldBox ? CpMirrorVar().DebounceTime : CpMirrorVar().Heartbeat; }

// Marks the boxes of the fields the device could not be read for, and takes the mark off the boxes
// whose fields are known again, unless the range check would find them out of range.
void showUnreadMarks()
{
    const UnreadFields &unread = plugIn().unreadFields;
    for (int16_t index : {kHoldBox, kMaxSendBox}) {
        const int32_t &field = fieldOf(index);
        showUnreadMark(frmMain().TextBox(index), unread.isUnread(&field), field < 0 || field > kRawMax,
                       forms::SysColor::WindowText);
    }
}
} // namespace

void HemlarDevice::mutualCheck()
{
    m_relationInvalid = boxValue(kHoldBox) < boxValue(kMaxSendBox);
    frmMain_Form &form = frmMain();
    warning().setVisible(m_relationInvalid);
    if (m_relationInvalid)
        form.CommandButton(2).setEnabled(false);
    else if (form.changedFlag())
        form.CommandButton(2).setEnabled(true);
    form.ActiveBar()
        .tool(QStringLiteral("MenuParameters"), QStringLiteral("WriteParameters"))
        .put(QStringLiteral("Enabled"), Variant(!m_relationInvalid));
    form.CommandButton(0).setEnabled(!m_relationInvalid);
}

void HemlarDevice::SetGeneralControls()
{
    traced(frmMainProcedure("SetGeneralControls", "Private Sub SetGeneralControls()"),
           [&](auto &f) {
               {
                   FillingControls filled;
                   const CpMirrorRecord &r = CpMirrorVar();
                   f.step(2, [&] { frmMain().TextBox(kHoldBox).setText(QString::number(shownMinutes(r.DebounceTime))); });
                   f.step(3, [&] { frmMain().TextBox(kMaxSendBox).setText(QString::number(shownMinutes(r.Heartbeat))); });
               }
               f.step(4, [&] { showUnreadMarks(); });
               // A warning left from an edit is stale once the boxes show a valid pair. A filled pair
               // that breaks the relation is not warned about: it is the device's or the file's.
               f.step(5, [&] {
                   if (m_relationInvalid && boxValue(kHoldBox) >= boxValue(kMaxSendBox))
                       mutualCheck();
               });
           });
}

VbBool HemlarDevice::CheckValues()
{
    return reportInvalidBoxes(invalidBoxes(CpMirrorVar()));
}

void HemlarDevice::StepControl(int16_t Index, VbBool Up)
{
    if (!isTimeBox(Index))
        return;
    const double hold = boxValue(kHoldBox), maxSend = boxValue(kMaxSendBox);
    if (Up.isTrue() && Index == kMaxSendBox && maxSend + 1 > hold)
        return;
    if (!Up.isTrue() && Index == kHoldBox && maxSend > hold - 1)
        return;
    const double next = StepValue(boxValue(Index), kMaxMinutes, 0, Up, 1);
    frmMain().TextBox(Index).setText(rt::formatGeneral(next));
}

void HemlarDevice::TextBox_Change(int16_t Index)
{
    if (!isTimeBox(Index) || gFillingControls.isTrue())
        return;
    const double value = boxValue(Index);
    int32_t &field = fieldOf(Index);
    field = Index == kHoldBox ? holdRaw(value) : sendRaw(value);
    plugIn().unreadFields.entered(&field);
    ObjectRef box = frmMain().TextBox(Index).shared_from_this();
    Variant v(value), min(0.0), max(kColourMax);
    library(plugIn().gWinUtl).QorSetTextBoxColor(box, v, min, max);
    markEdited();
    mutualCheck();
}

void HemlarDevice::TextBox_LostFocus(int16_t Index)
{
    if (!isTimeBox(Index))
        return;
    forms::TextBox &box = frmMain().TextBox(Index);
    const double value = CheckRange(boxValue(Index), 0, kMaxMinutes, kRangeMessage, box.tag().toShort());
    box.setText(rt::formatGeneral(value));
}

} // namespace hemlar
