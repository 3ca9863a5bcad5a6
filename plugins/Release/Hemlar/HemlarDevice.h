#pragma once
#include "MainDialogHooks.h"

#include <QString>
#include <array>
#include <cstdint>

// The occupancy sensor's device code in the main dialog: the Configuration page with the hold time
// and the maximum send time and the check that keeps the second from passing the first, the
// Operation page with the live occupancy state, and the flows that open the dialog, retrieve, send
// and save.
namespace hemlar {

// The occupancy network variable: its item in the LonMark object's NV collection. It is monitored
// with its own member 8 as the tag.
inline constexpr int16_t kOccupancyNvItem = 1;
// The value boxes: the hold time, the maximum send time and the (read-only) occupancy state.
inline constexpr int16_t kHoldBox = 0, kMaxSendBox = 1, kStateBox = 2;

class HemlarDevice : public qor::framework::MainDialogHooks {
public:
    void designPages(qor::framework::frmMain_Form &form) override;

    // Splash status, caption, CPs bound, the occupancy NV monitored and its state shown, the dialog
    // localised, CPs read, boxes filled, Apply disabled, dialog shown modeless.
    void Display() override;
    // Asks first when values were edited; reads the CPs again, checks them and refills the boxes.
    void ReadParameters() override;
    // Refused (1430) while the pair breaks the relation, and by the range check; sends, reads back
    // and refills. CPs the device did not take are named once and stay edits to send.
    void WriteParameters() override;
    // Refused (1431) while the pair breaks the relation; else the framework's save.
    void SaveParameters() override;
    // The boxes from the record. A warning the filled pair no longer deserves is cleared.
    void SetGeneralControls() override;
    // Marks the boxes of fields outside 0..36060 red and shows 1420 when any is.
    qor::VbBool CheckValues() override;
    // One minute up or down within 0..60; a step that would let the maximum send time pass the
    // hold time is not made.
    void StepControl(int16_t Index, qor::VbBool Up) override;

    void TextBox_Change(int16_t Index) override;
    void TextBox_LostFocus(int16_t Index) override;

    // Stops the occupancy NV's events: its member 41 off, then its tag cleared.
    void StopMonitoring() override;
    void ReleaseCps() override;
    void recordFields(qor::framework::RecordVisitor &visitor) override;

    // The hold time is shorter than the maximum send time as the boxes show them: the warning
    // label shows and OK, Apply and the menu's Send are disabled.
    bool relationInvalid() const { return m_relationInvalid; }
    // Compares the boxes and shows or clears the warning with the enabled states that go with it.
    void mutualCheck();

    // The occupancy NV's state at start-up: "Not Connected" when it cannot be read.
    void ShowOccupancyState();
    // The handler of the object server's updates (frmLNS): the state of an update of the occupancy
    // NV. An update whose value is no number leaves the text; an update another tag names is not
    // this NV's, but one whose tag cannot be compared counts as this NV's.
    void lns_OnNetworkVariableUpdate(int32_t Tag, const QString &Value);

private:
    // The state text of an occupancy value.
    QString stateText(double value) const;

    bool m_relationInvalid = false;
    std::array<QString, 6> m_stateTexts;
};

} // namespace hemlar
