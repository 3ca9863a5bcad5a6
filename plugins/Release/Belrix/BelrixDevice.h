#pragma once
#include "MainDialogHooks.h"

#include <QStringList>
#include <cstdint>

// The temperature sensor's device code in the main dialog: the Configuration page with its five
// value boxes, the Operation page with the live temperature, the flows that open the dialog,
// retrieve and send, and the field handlers.
namespace belrix {

// The temperature network variable: its item in the block's NV collection and its tag.
inline constexpr int16_t kTemperatureNvItem = 1;
inline constexpr int16_t kTemperatureTag = 1;

class BelrixDevice : public qor::framework::MainDialogHooks {
public:
    void designPages(qor::framework::frmMain_Form &form) override;

    // Splash status, caption, on-line probe, CPs bound, temperature monitored when on-line, the
    // dialog localised, CPs read, boxes filled, dialog shown modeless.
    void Display() override;
    // Asks first when values were edited; reads the CPs again, checks them and refills the boxes.
    void ReadParameters() override;
    // Checks, sends, reads back and refills; CPs the device did not take are named once and stay
    // edits to send.
    void WriteParameters() override;
    // The boxes from the record; the record, the colours and the changed flag are left as they are.
    void SetGeneralControls() override;
    // Marks the boxes of fields out of range red, sets the Gain divider to 1 and shows 1420 when
    // any failed.
    qor::VbBool CheckValues() override;
    void StepControl(int16_t Index, qor::VbBool Up) override;

    void TextBox_Change(int16_t Index) override;
    void TextBox_KeyPress(int16_t Index, int16_t &KeyAscii) override;
    void TextBox_LostFocus(int16_t Index) override;

    void ReleaseCps() override;
    void recordFields(qor::framework::RecordVisitor &visitor) override;

    // The handler of the temperature's updates (frmLNS): the value as text and on the slider.
    void lns_OnNetworkVariableUpdate();
};

} // namespace belrix
