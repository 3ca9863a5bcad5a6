#pragma once
#include "AutoRepeat.h"
#include "MainDialogLink.h"

#include "automation/VbBool.h"
#include "forms/Form.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace qor::forms {
class CommandButton;
class CommonDialog;
class MenuBar;
class MenuTool;
class ProgressBar;
class StatusBar;
class TabStrip;
class TextBox;
class TimerControl;
} // namespace qor::forms

namespace qor::framework {

class frmLonWorksInfo_Form;

// The main configuration dialog of every plug-in: a tab strip whose pages the device code fills,
// the menu bar, the buttons OK, Cancel, Apply and Help, the status bar, the progress bar, the
// auto-repeat timer of the up/down buttons and the parameter-file dialog. The device code supplies
// the pages and the device hooks (MainDialogHooks.h); closing the dialog ends the plug-in.
//
// Where its members live: frmMain.cpp the design, loading, painting, pages, keys, buttons, closing
// and stepping; frmMainMenu.cpp the menu bar and help; ParameterCommands.cpp the parameter-file
// commands; ValueEntry.cpp the value entry; frmLonWorksInfo.cpp the information window; the
// per-program layout of the frame is PlugInSettings::shell.
class frmMain_Form : public forms::Form, public MainDialogFrame {
public:
    frmMain_Form();
    ~frmMain_Form() override;

    // The device hook Display: fills the dialog and shows it modeless. The first use loads it.
    void Display();

    // The changed flag: set by every user edit and every successful parameter-file load, cleared
    // by SetGeneralControls.
    bool changedFlag() const { return m_changed; }
    void setChangedFlag(bool on) { m_changed = on; }
    // The Shift argument of the last key-down or key-up the form saw (1 Shift, 2 Ctrl, 4 Alt).
    int16_t lastShift() const { return m_lastShift; }
    // The selected tab's index - 1.
    int16_t currentPage() const { return m_currentPage; }

    // The frame's controls (loading the form on first use).
    forms::TabStrip &tbs();
    forms::Control &fraTabStrip(int16_t index);
    forms::CommandButton &CommandButton(int16_t index);
    forms::MenuBar &ActiveBar();
    forms::StatusBar &StatusBar();
    forms::ProgressBar &ProgressBar();
    forms::TimerControl &Timer();
    forms::CommonDialog &cdl();
    forms::TextBox &TextBox(int16_t index);

    // Panel 1 of the status bar.
    void setStatusText(const QString &text);

    // Value entry (see ValueEntry.h): the text of TextBox(Index) stored into Field (display value
    // times Factor) with its colour, and the check and correction when the box is left.
    void StoreTextValue(int16_t Index, int32_t &Field, int32_t Factor, double Min, double Max);
    void ValidateTextValue(int16_t Index, double Min, double Max, int16_t MsgId, int16_t NameId);

    // The captions of the menu bar and of the buttons; the dialog's load sets them, or the device's
    // Display after it has localised the dialog (ShellLayout::localiseOnLoad).
    void LoadResStringsToMenu();
    void SetButtonCaptions();

    // The framework's steps that a device may replace (MainDialogHooks); the controls' events
    // reach them through the hooks.
    void CommandButton_Click(int16_t Index);
    void tbs_Click();
    void Form_KeyUp(int16_t &KeyCode, int16_t &Shift);

    // Menu commands.
    void LoadParameters();
    // Save: CheckValues, then the device's own gate `mayWrite` (which shows its own message when
    // it refuses), then the file chosen and written.
    void SaveParameters(const std::function<bool()> &mayWrite = {});
    void ShowHelpFile(const QString &File);
    void ShowAboutInfo();
    void ShowInfo();
    // The information window of this dialog; none until ShowInfo or lonWorksInfo() first made it.
    frmLonWorksInfo_Form *informationWindow() const { return m_info.get(); }
    // The information window, created (not loaded) on first use: device code may set its
    // properties before the user first opens it, which loads it.
    frmLonWorksInfo_Form &lonWorksInfo();

    // Wires the page controls' arrays to the device hooks and the stepping; the design does this,
    // device code that loads page controls later calls it again.
    void wirePageControls();

    // The auto-repeat of the up/down buttons; whether the left mouse button is down is asked of
    // the system unless a test answers it.
    AutoRepeat &autoRepeat() { return m_repeat; }
    void setLeftButtonProbe(std::function<bool()> probe) { m_leftButtonDown = std::move(probe); }

    // MainDialogFrame, for the CP transfers.
    void repaint();
    void paintPending() override { Form::paintPending(); }
    void setProgressBarValue(int16_t value) override;

protected:
    void design() override;

private:
    void designFrame();
    void designMenu();
    void Form_Load();
    void Form_Paint();
    void Form_KeyDown(int16_t &KeyCode, int16_t &Shift);
    void forwardKey(bool down, int16_t &KeyCode, int16_t &Shift);
    void Form_QueryUnload(int16_t &Cancel, int16_t UnloadMode);
    void Form_Unload(int16_t &Cancel);
    void parkPages(int16_t activePage);
    void clickButton(int16_t Index, const std::function<void(int32_t, const std::function<void()> &)> &step);
    void askBeforeClosing(int16_t &Cancel);
    void ActiveBar_Click(forms::MenuTool &Tool);
    void showHelp();
    void TextBox_KeyDown(int16_t Index, int16_t &KeyCode, int16_t &Shift);
    void TextBox_KeyUp(int16_t &KeyCode);
    void ctrUpDown_MouseDown(int16_t Index, int16_t Button, float X, float Y);
    void ctrUpDown_MouseMove(float X, float Y);
    void ctrUpDown_MouseUp(int16_t Button);
    void Timer_Timer();

    bool m_changed = false;
    bool m_firstPaint = false;
    int16_t m_lastShift = 0;
    int16_t m_currentPage = 0;
    AutoRepeat m_repeat;
    int m_modalNotice = 0;
    std::function<bool()> m_leftButtonDown;
    std::shared_ptr<frmLonWorksInfo_Form> m_info;
};

// The program's one frmMain.
frmMain_Form &frmMain();
// Whether frmMain exists and is loaded, without loading it.
bool frmMainLoaded();
// The dialog's caption while it is loaded, else "" (message boxes then take the program's title).
QString dialogCaption();

} // namespace qor::framework
