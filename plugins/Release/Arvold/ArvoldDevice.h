#pragma once
#include "CpMirror.h"
#include "LightControllerFlows.h"

#include <QString>
#include <cstdint>

namespace qor::forms {
class TextBox;
}

// The light controller's device code in the main dialog: its six pages, their filling from the CP
// mirror record, the field handlers and checks, and its CP set's transfers for the light
// controllers' flows.
namespace arvold {

// The lamp feedback: the network variable it watches (item of the block) and its tag.
inline constexpr int16_t kLampNvItem = 8;
inline constexpr int16_t kLampTag = 1000;

class ArvoldDevice : public qor::framework::CpSetLightController {
public:
    ArvoldDevice();

    void designPages(qor::framework::frmMain_Form &form) override;

    void SetGeneralControls() override;
    qor::VbBool CheckValues() override;
    void StepControl(int16_t Index, qor::VbBool Up) override;
    bool hasAdvancedMode() const override { return true; }
    void ShowAdvancedFrames() override;
    // Enables the controls that depend on the selections made.
    void UpdateControlStates();

    void TextBox_Change(int16_t Index) override;
    void TextBox_KeyPress(int16_t Index, int16_t &KeyAscii) override;
    void TextBox_LostFocus(int16_t Index) override;
    void CheckBox_Click(int16_t Index) override;
    void OptionButton_Click(int16_t Index) override;

    void recordFields(qor::framework::RecordVisitor &visitor) override;
    qor::framework::CpSet cpSet() override;
};

} // namespace arvold
