/*
 * Supplies the test plug-in's device code: it builds the controls on the pages, moves values
 * between the record and the text boxes, and logs what the framework asks for. A table of fields,
 * indexed like the text boxes, gives each box its record member, scale and limits. Display fills
 * the boxes through SetGeneralControls and then shows the form; edits come back through
 * TextBox_Change into the record, and WriteParameters checks that record before it accepts it.
 */
#include "TestDevice.h"

#include "M_Resources.h"
#include "SessionState.h"
#include "ValueEntry.h"
#include "frmMain.h"

#include "forms/Buttons.h"
#include "forms/Dialogs.h"
#include "forms/Frame.h"
#include "forms/Labels.h"
#include "forms/UpDown.h"
#include "runtime/NumberFormats.h"

#include "Qor_SplScr.h"

namespace fwtest {

using namespace qor;
using namespace qor::framework;

namespace {
// The record holds the shown value times the factor, while min and max are in shown units. A Delay
// of 10 on the screen is 100 in the record.
struct Field {
    int32_t TestRecord::*member;
    int32_t factor;
    double min, max;
};
constexpr Field kFields[] = {{&TestRecord::Level, 1, 0, 100}, {&TestRecord::Delay, 10, 0, 60}, {&TestRecord::Spare, 1, 0, 100}};
} // namespace

void TestDevice::designPages(frmMain_Form &form)
{
    // Box 2 is alone on page 2, and i % 2 puts it at the top there, at the same height as box 0.
    const int16_t pageOf[] = {0, 0, 2};
    for (int16_t i = 0; i < 3; ++i) {
        auto &page = form.fraTabStrip(pageOf[i]);
        auto &box = form.add<forms::TextBox>("TextBox", i, &page);
        box.move(1500, 200 + 500 * (i % 2), 600, 285);
        box.setTag("/1354");
        auto &upDown = form.add<forms::UpDown>("ctrUpDown", i, &page);
        upDown.move(2100, 200 + 500 * (i % 2), 240, 390);
    }
    auto &label = form.add<forms::Label>("lblLevel", -1, &form.fraTabStrip(0));
    label.setTag("1030");
    label.move(100, 200, 1300, 195);
    auto &advancedFrame = form.add<forms::Frame>("fraAdvanced", -1, &form.fraTabStrip(0));
    advancedFrame.move(100, 1500, 3000, 1000);
    advancedFrame.setVisible(false);
    auto &check = form.add<forms::CheckBox>("CheckBox", 0, &form.fraTabStrip(1));
    check.move(100, 200, 2000, 285);
}

void TestDevice::Display()
{
    log << "Display";
    frmMain().setCaption("Dev1 / Actuator");
    // Fills the boxes before the form is shown, so the first paint already finds the values.
    SetGeneralControls();
    // As every device's Display: the splash window goes when the dialog comes.
    if (const auto &splash = plugIn().gSplScr)
        splash->QorSplashHide();
    frmMain().show();
}

void TestDevice::WriteParameters()
{
    if (!CheckValues()) {
        log << "WriteParameters refused";
        return;
    }
    log << "WriteParameters";
    // Accepted values are shown again from the record, which also clears the changed flag and
    // disables Apply.
    SetGeneralControls();
}

void TestDevice::SetGeneralControls()
{
    // Raised before any box is touched, so the form keeps its former contents.
    if (failSetGeneralControls)
        raiseError(failSetGeneralControls);
    frmMain_Form &form = frmMain();
    for (int16_t i = 0; i < 3; ++i) {
        const Field &f = kFields[i];
        form.TextBox(i).setText(rt::formatWhole(double(record.*f.member) / f.factor));
    }
    // Setting a box's text counts as an edit and sets the flag, so both resets have to follow the
    // loop.
    form.setChangedFlag(false);
    form.CommandButton(2).setEnabled(false);
}

VbBool TestDevice::CheckValues()
{
    log << "CheckValues";
    VbBool invalid = VbFalse;
    for (int16_t i = 0; i < 2; ++i) {
        const Field &f = kFields[i];
        // The limits are scaled to the record's units: Delay's 0..60 becomes 0..600. The flag
        // gathers over both boxes, so one message serves them all.
        markInvalidValue(frmMain().TextBox(i), record.*f.member, int32_t(f.min * f.factor), int32_t(f.max * f.factor), invalid);
    }
    if (invalid)
        forms::msgBox(gLoadResString(1420, 1), forms::MsgBoxStyle::Critical, frmMain().caption());
    return VbBool::fromBool(!invalid);
}

void TestDevice::StepControl(int16_t Index, VbBool Up)
{
    log << QStringLiteral("StepControl %1 %2").arg(Index).arg(Up ? "up" : "down");
    const Field &f = kFields[Index];
    // Steps by 1 in shown units within the field's limits.
    StepTextBoxValue(frmMain().TextBox(Index), f.min, f.max, Up, 1, "0");
}

void TestDevice::ShowAdvancedFrames()
{
    frmMain().control("fraAdvanced").setVisible(mainDialogValues().gAdvancedMode.isTrue());
}

void TestDevice::edited()
{
    frmMain().setChangedFlag(true);
    frmMain().CommandButton(2).setEnabled(true);
}

void TestDevice::TextBox_Change(int16_t Index)
{
    const Field &f = kFields[Index];
    frmMain().StoreTextValue(Index, record.*f.member, f.factor, f.min, f.max);
    edited();
}

void TestDevice::TextBox_LostFocus(int16_t Index)
{
    const Field &f = kFields[Index];
    frmMain().ValidateTextValue(Index, f.min, f.max, 1402, 1030);
}

void TestDevice::CheckBox_Click(int16_t) { edited(); }

void TestDevice::StopMonitoring()
{
    // Kept in its own list, so that closing the dialog adds nothing to the log the tests compare.
    ended << "StopMonitoring";
    MainDialogHooks::StopMonitoring();
}

void TestDevice::ReleaseCps()
{
    ended << "ReleaseCps";
    // Calling an empty std::function throws, and most tests set none.
    if (releaseCps)
        releaseCps();
}

void TestDevice::recordFields(RecordVisitor &v)
{
    v.field(record.Level);
    v.field(record.Delay);
    v.field(record.Spare);
    v.field(record.Label);
    v.field(record.Mode);
}

} // namespace fwtest
