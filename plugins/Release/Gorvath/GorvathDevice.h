#pragma once
#include "MainDialogHooks.h"

#include <cstdint>

// The push button's device code in the main dialog: the Configuration page with both push
// buttons' dim speed, switch-off timer and toggle mode, the Operation page with the latest command
// of each, the flows that open the dialog, retrieve and send, and the field handlers.
namespace gorvath {

class GorvathDevice : public qor::framework::MainDialogHooks {
public:
    void designPages(qor::framework::frmMain_Form &form) override;

    // Splash status, caption, command rows, on-line probe, command texts, CPs and NVs bound, the
    // dialog localised, CPs read, controls filled, dialog shown modeless.
    void Display() override;
    // Asks first when values were edited; reads the CPs again, checks them and refills.
    void ReadParameters() override;
    // Checks, sends, reads back and refills; CPs the device did not take are named once and stay
    // edits to send.
    void WriteParameters() override;
    // The controls from the record; the record, the colours and the changed flag stay as they are.
    void SetGeneralControls() override;
    qor::VbBool CheckValues() override;
    void StepControl(int16_t Index, qor::VbBool Up) override;

    void TextBox_Change(int16_t Index) override;
    void TextBox_LostFocus(int16_t Index) override;
    // The toggle-switch check boxes (ctrCheckBox).
    void CheckBox_Click(int16_t Index) override;

    void StopMonitoring() override;
    void ReleaseCps() override;
    void recordFields(qor::framework::RecordVisitor &visitor) override;

    // The handler of the command NVs' updates (frmLNS): the tag names the push button.
    void lns_OnNetworkVariableUpdate(int32_t Tag);
};

} // namespace gorvath
