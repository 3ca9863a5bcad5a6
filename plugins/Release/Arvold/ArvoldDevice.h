#pragma once
#include "MainDialogHooks.h"

#include <QString>
#include <cstdint>

namespace qor::forms {
class TextBox;
}

// The light controller's device code in the main dialog: its six pages, their filling from the CP
// mirror record, the field handlers and checks, and the flows that move the record to and from the
// device.
namespace arvold {

// The lamp feedback's monitoring tag and the network variable it watches (item of the block).
inline constexpr int16_t kLampTag = 1000;
inline constexpr int16_t kLampNvItem = 8;

class ArvoldDevice : public qor::framework::MainDialogHooks {
public:
    void designPages(qor::framework::frmMain_Form &form) override;

    void Display() override;
    void FetchCPs() override;
    void CheckCp() override;
    void ReadSettings() override;
    void WriteSettings() override;
    void ReadParameters() override;
    void WriteParameters() override;
    void SetGeneralControls() override;
    qor::VbBool CheckValues() override;
    void StepControl(int16_t Index, qor::VbBool Up) override;
    bool hasAdvancedMode() const override { return true; }
    void ShowAdvancedFrames() override;
    void UpdateControlStates() override;

    void TextBox_Change(int16_t Index) override;
    void TextBox_KeyPress(int16_t Index, int16_t &KeyAscii) override;
    void TextBox_LostFocus(int16_t Index) override;
    void CheckBox_Click(int16_t Index) override;
    void OptionButton_Click(int16_t Index) override;

    void recordFields(qor::framework::RecordVisitor &visitor) override;
};

// The handler of the object server's network-variable updates on frmLNS: the lamp's state and
// level on the operation page.
void lns_OnNetworkVariableUpdate(int32_t tag);

// The changed flag set and Apply enabled: what every user edit does.
void markEdited();

} // namespace arvold
