#pragma once
#include "ParameterRecord.h"

#include "automation/VbBool.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace qor::framework {

class frmMain_Form;

// What each plug-in's device code supplies to the framework: the main dialog's pages and flows,
// the field handlers, and the steps of the framework that a device replaces (each with the
// framework's step as its default). Every plug-in implements this interface once and installs it
// at start-up.
//
// The changed flag is the contract between the frame and the device: every user edit sets it and
// enables Apply (CommandButton(2)); SetGeneralControls clears it and disables Apply whenever it has
// refilled the controls from the CP mirror record.
class MainDialogHooks {
public:
    virtual ~MainDialogHooks() = default;

    // Adds the device's pages: the controls of page i inside fraTabStrip(i), the text boxes and
    // up/down buttons as the arrays TextBox and ctrUpDown, check and option buttons as CheckBox and
    // OptionButton. Runs when frmMain loads, after the frame's own controls exist; it may move them.
    virtual void designPages(frmMain_Form &form) = 0;

    // Fills and shows the dialog once the LonMark object was found (see frmMain_Form::Display).
    virtual void Display() = 0;
    // The retrieve flow (menu "ReadParameters").
    virtual void ReadParameters() = 0;
    // The send flow (menu "WriteParameters", OK after edits, Apply); stops without sending when
    // CheckValues is false.
    virtual void WriteParameters() = 0;
    // Fills every control from the record; clears the changed flag and disables Apply.
    virtual void SetGeneralControls() = 0;
    // Checks every record field, marks invalid ones red, shows text 1420 when any is invalid.
    virtual VbBool CheckValues() = 0;
    // One step of TextBox(Index) up or down inside its range; nothing for an unstepped index.
    virtual void StepControl(int16_t Index, VbBool Up) = 0;
    // Plug-ins with an advanced mode show the advanced frames exactly while gAdvancedMode is true.
    virtual bool hasAdvancedMode() const { return false; }
    virtual void ShowAdvancedFrames() {}

    // Field handlers of the page controls' arrays. The default key filter lets digits, backspace
    // and character 47 into every box (every key with Ctrl alone held).
    virtual void TextBox_Change(int16_t Index) = 0;
    virtual void TextBox_KeyPress(int16_t Index, int16_t &KeyAscii);
    virtual void TextBox_LostFocus(int16_t Index) = 0;
    virtual void CheckBox_Click(int16_t /*Index*/) {}
    virtual void OptionButton_Click(int16_t /*Index*/) {}

    // Steps of the framework's dialog that a device may replace; the defaults are the framework's.
    virtual void CommandButton_Click(int16_t Index);
    virtual void tbs_Click();
    virtual void Form_KeyUp(int16_t &KeyCode, int16_t &Shift);
    // The menu tool "SaveFile".
    virtual void SaveParameters();

    // The end of the session (EndApp): stops the update events of what the device monitors
    // (default: gMonitoredNv), then releases the CP objects it bound, before the LNS chain closes.
    virtual void StopMonitoring();
    virtual void ReleaseCps() {}

    // The CP mirror record as stored in a parameter file.
    virtual void recordFields(RecordVisitor &visitor) = 0;
};

// The program's device hooks, installed once by its start-up code (tests install their own).
// Reading them before anything was installed raises 91.
void installMainDialogHooks(std::shared_ptr<MainDialogHooks> hooks);
MainDialogHooks &mainDialogHooks();
// The installed hooks, or none (a hand start ends before any device code runs).
MainDialogHooks *installedMainDialogHooks();

// The module values of the main dialog shared with the device code.
struct MainDialogValues {
    // The advanced frames are shown (plug-ins with an advanced mode only).
    VbBool gAdvancedMode = VbFalse;
    // Network-variable monitoring did not start.
    VbBool gInterfaceError = VbFalse;
};
MainDialogValues &mainDialogValues();

} // namespace qor::framework
