#pragma once
#include "LightControllerFlows.h"

#include <cstdint>

// The eight-channel light controller's device code in the main dialog: its five pages, their
// filling from the CP mirror record, the field handlers and checks, and its CP set for the light
// controllers' flows.
namespace cordane {

// The lamp feedback: the network variable it watches (item of the block) and its tag.
inline constexpr int16_t kLampNvItem = 6;
inline constexpr int16_t kLampTag = 1000;

class CordaneDevice : public qor::framework::CpSetLightController {
public:
    CordaneDevice();

    void designPages(qor::framework::frmMain_Form &form) override;

    void SetGeneralControls() override;
    qor::VbBool CheckValues() override;
    void StepControl(int16_t Index, qor::VbBool Up) override;
    bool hasAdvancedMode() const override { return true; }
    void ShowAdvancedFrames() override;
    // Enables the boxes that depend on the daylight mode and on the presets in use.
    void UpdateControlStates();

    void TextBox_Change(int16_t Index) override;
    void TextBox_KeyPress(int16_t Index, int16_t &KeyAscii) override;
    void TextBox_LostFocus(int16_t Index) override;
    void CheckBox_Click(int16_t Index) override;
    void OptionButton_Click(int16_t Index) override;

    void recordFields(qor::framework::RecordVisitor &visitor) override;
    qor::framework::CpSet cpSet() override;
};

} // namespace cordane
