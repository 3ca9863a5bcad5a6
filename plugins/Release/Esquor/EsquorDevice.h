#pragma once
#include "MainDialogHooks.h"
#include "SensorCps.h"

#include <cstdint>

// The light sensor's device code in the main dialog: the configuration and operation pages in the
// layout of the device's template, their filling from the CP mirror record, the field handlers and
// checks, the retrieve and send flows and the live light level.
namespace esquor {

class EsquorDevice : public qor::framework::MainDialogHooks {
public:
    void designPages(qor::framework::frmMain_Form &form) override;

    // Binds the CPs and NVs, chooses the layout, starts the light level's monitoring, reads the
    // device, shows the dialog and then fills it.
    void Display() override;
    void ReadParameters() override;
    // Sends inside the system's mode bracket when the template has the reflection CP.
    void WriteParameters() override;
    void SetGeneralControls() override;
    qor::VbBool CheckValues() override;
    void StepControl(int16_t Index, qor::VbBool Up) override;
    bool hasAdvancedMode() const override { return true; }
    void ShowAdvancedFrames() override;

    void TextBox_Change(int16_t Index) override;
    void TextBox_LostFocus(int16_t Index) override;
    // Boxes 3 and 5 may be left empty; every other box gets the framework's check and correction.
    void ValidateTextValue(int16_t Index, double Min, double Max, int16_t MsgId, int16_t NameId);

    void ReleaseCps() override { releaseSensor(); }
    void recordFields(qor::framework::RecordVisitor &visitor) override;

    // The update handler of the monitored light level (frmLNS): tag 1000 only.
    void lns_OnNetworkVariableUpdate(int32_t Tag);

    // The geometry and captions of a layout (the site-calibration layout is the design).
    static void applyLayout(Layout layout);

private:
    // The pages are being filled from the record: the hidden reflection box keeps its field.
    bool m_filling = false;
};

} // namespace esquor
