#pragma once
#include "MainDialogHooks.h"

#include <cstdint>

// The network node's device code in the main dialog: the pages built at run time from what the
// device's template has (LED functions, emergency state, always the location), the flows that
// open the dialog, retrieve, send and save, the field handlers and the live emergency state.
namespace fennick {

class FennickDevice : public qor::framework::MainDialogHooks {
public:
    void designPages(qor::framework::frmMain_Form &form) override;

    // Splash status, caption, CPs bound, tabs and layout of the template's variant, emergency NVs
    // monitored and probed, dialog localised, CPs read, controls filled, dialog shown modeless.
    void Display() override;
    // Asks first when values were edited; reads the CPs again and refills (there is no check).
    void ReadParameters() override;
    // Sends, reads back and refills; CPs the device did not take are named once and stay edits.
    void WriteParameters() override;
    // The controls from the record; the group rules decide which boxes are usable. The record and
    // the changed flag stay as they are.
    void SetGeneralControls() override;
    // The node has no value check: every record is valid.
    qor::VbBool CheckValues() override { return qor::VbTrue; }
    void StepControl(int16_t, qor::VbBool) override {}

    void TextBox_Change(int16_t Index) override;
    // The location box takes any character.
    void TextBox_KeyPress(int16_t, int16_t &) override {}
    void TextBox_LostFocus(int16_t) override {}
    // The LED function boxes: the box's index is its bit.
    void CheckBox_Click(int16_t Index) override;

    // OK, Cancel, Apply and Help as the shell's; 4 Active and 5 Restore send the emergency commands.
    void CommandButton_Click(int16_t Index) override;
    // The page whose Tag is the selected tab's position is shown.
    void tbs_Click() override;

    void StopMonitoring() override;
    void ReleaseCps() override;
    void recordFields(qor::framework::RecordVisitor &visitor) override;

    // The handler of the emergency-state NV's updates (frmLNS); the tag is not looked at.
    void lns_OnNetworkVariableUpdate();
    // Shows every page frame whose Tag's number is TabIndex at LeftPos; parks the others.
    void ShowTab(int16_t TabIndex, int32_t LeftPos);
};

} // namespace fennick
