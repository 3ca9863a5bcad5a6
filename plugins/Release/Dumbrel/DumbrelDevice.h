#pragma once
#include "MainDialogHooks.h"

#include <cstdint>

// The infrared receiver's device code in the main dialog: the Configuration page with the dim
// speed and switch-off timer of five channels and channel 1's infrared group, the Operation page
// with the latest command of each channel and the latest preset command, the flows that open the
// dialog, retrieve, send and save, and the field handlers.
namespace dumbrel {

// The combo colours that mark channel 1's infrared group valid (black) or not (red).
inline constexpr int32_t kBlack = 0, kRed = 0x000000FF;
// The preset box on the Operation page.
inline constexpr int16_t kPresetBox = 20;

class DumbrelDevice : public qor::framework::MainDialogHooks {
public:
    void designPages(qor::framework::frmMain_Form &form) override;

    // Splash status, caption, on-line probe, the command list's rows, CPs and NVs bound and the
    // commands shown, the dialog localised, CPs read, boxes filled, dialog shown modeless. Update
    // events wait until it is done.
    void Display() override;
    // Asks first when values were edited; reads the CPs again, checks them and refills the boxes.
    void ReadParameters() override;
    // Checks the record and the group, sends, reads back and refills; CPs the device did not take
    // are named once and stay edits to send.
    void WriteParameters() override;
    // The framework's save behind one more gate: a group marked invalid is not saved (1409).
    void SaveParameters() override;
    // The boxes and the group from the record; the record, the boxes' colours and the changed flag
    // are left as they are. A group outside A to G shows "A" in red.
    void SetGeneralControls() override;
    // Marks the boxes of fields out of range red and shows 1420 once when any failed.
    qor::VbBool CheckValues() override;
    void StepControl(int16_t Index, qor::VbBool Up) override;

    void TextBox_Change(int16_t Index) override;
    void TextBox_LostFocus(int16_t Index) override;
    // The user chose a group: black, stored into channel 1's record, an edit to send.
    void cmbIrGroup_Click();

    void StopMonitoring() override;
    void ReleaseCps() override;
    void recordFields(qor::framework::RecordVisitor &visitor) override;
};

// Whether the group combo carries the invalid mark.
bool groupMarkedInvalid();

} // namespace dumbrel
