/*
 * Builds the main dialog's shell and routes its events. The shell is the menu, tab strip, page
 * frames, buttons and status bar; the controls on the pages come from the plug-in through
 * mainDialogHooks(), which also receives many of the events. Settings in plugInSettings().shell
 * choose between variants of behaviour. m_changed decides whether OK writes and whether closing
 * asks first, and m_repeat turns held keys and up/down buttons into repeated steps. One dialog
 * object serves the whole process and can be loaded again after an unload, so its state is reset
 * at each design.
 */
#include "frmMain.h"

#include "MainDialogHooks.h"
#include "M_Resources.h"
#include "PlugInSettings.h"
#include "M_PlugIn.h"
#include "SessionLinks.h"
#include "frmLonWorksInfo.h"

#include "automation/ErrorFrame.h"
#include "forms/Buttons.h"
#include "forms/CommonDialog.h"
#include "forms/Dialogs.h"
#include "forms/Frame.h"
#include "forms/Graphics.h"
#include "forms/Labels.h"
#include "forms/MenuBar.h"
#include "forms/ModalNotice.h"
#include "forms/ProgressBar.h"
#include "forms/StatusBar.h"
#include "forms/TabStrip.h"
#include "forms/UpDown.h"

#include <QGuiApplication>

namespace qor::framework {

namespace {
const QString kModule = QStringLiteral("frmMain");
// Left position of the pages not in front: they stay part of the dialog but lie far outside its
// visible area.
constexpr float kParked = -20000;
constexpr int16_t kHourglass = 11;

Procedure proc(const char *name, const char *trace)
{
    return {kModule, QString::fromLatin1(name), QString::fromLatin1(trace)};
}

const QString &frameArray()
{
    static const QString name = QStringLiteral("fraTabStrip");
    return name;
}
} // namespace

frmMain_Form::frmMain_Form() : Form(QStringLiteral("frmMain"))
{
    // The actions are matched by position: focus a box, step its value, set the timer's interval,
    // switch the timer, and tell whether the left button is still down. Reordering them would
    // connect the wrong one.
    m_repeat.setActions({
        [this](int16_t index) { TextBox(index).setFocus(); },
        [](int16_t index, bool up) { mainDialogHooks().StepControl(index, VbBool::fromBool(up)); },
        [this](int32_t ms) { Timer().setInterval(ms); },
        [this](bool on) {
            // Also while the dialog unloads: a timer already gone has nothing to stop.
            if (auto timer = findControl(QStringLiteral("Timer"), -1))
                timer->setEnabled(on);
        },
        [this] {
            // m_leftButtonDown, when set, answers in place of the real mouse state.
            return m_leftButtonDown ? m_leftButtonDown()
                                    : QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
        },
    });
    // A modal window takes the button's release: the repeat ends when one opens.
    m_modalNotice = forms::ModalNotice::subscribe([this] { m_repeat.stop(); });
}

frmMain_Form::~frmMain_Form()
{
    // The subscription's callback captures this object, so it must be gone before the object is.
    forms::ModalNotice::unsubscribe(m_modalNotice);
    // Another dialog may have been registered since; only this one's own entry is cleared.
    if (mainDialog() == this)
        setMainDialog(nullptr);
}

void frmMain_Form::Display() { mainDialogHooks().Display(); }

// Controls.

forms::TabStrip &frmMain_Form::tbs() { return ctl<forms::TabStrip>(QStringLiteral("tbs")); }
forms::Control &frmMain_Form::fraTabStrip(int16_t index) { return control(frameArray(), index); }
forms::CommandButton &frmMain_Form::CommandButton(int16_t index)
{
    return ctl<forms::CommandButton>(QStringLiteral("CommandButton"), index);
}
forms::MenuBar &frmMain_Form::ActiveBar() { return ctl<forms::MenuBar>(QStringLiteral("ActiveBar")); }
forms::StatusBar &frmMain_Form::StatusBar() { return ctl<forms::StatusBar>(QStringLiteral("StatusBar")); }
forms::ProgressBar &frmMain_Form::ProgressBar()
{
    // The control's name comes from the settings, and designFrame creates it under the same name;
    // the two must keep using one source.
    return ctl<forms::ProgressBar>(plugInSettings().shell.progressBarName);
}
forms::TimerControl &frmMain_Form::Timer() { return ctl<forms::TimerControl>(QStringLiteral("Timer")); }
forms::CommonDialog &frmMain_Form::cdl() { return ctl<forms::CommonDialog>(QStringLiteral("cdl")); }
forms::TextBox &frmMain_Form::TextBox(int16_t index) { return ctl<forms::TextBox>(QStringLiteral("TextBox"), index); }

void frmMain_Form::setStatusText(const QString &text)
{
    StatusBar().panels()[1].put(QStringLiteral("Text"), Variant(text));
}

void frmMain_Form::repaint()
{
    // May be called at any time: without a loaded window there is nothing to draw.
    if (isLoaded())
        refresh();
}

void frmMain_Form::setProgressBarValue(int16_t value) { ProgressBar().setValue(value); }

// Design.

void frmMain_Form::design()
{
    // The form object outlives an unload, so whatever a former load left in these members is
    // cleared before the controls are built.
    m_changed = false;
    m_firstPaint = false;
    m_lastShift = 0;
    m_currentPage = 0;
    m_repeat.stop();
    setBorderStyle(1);
    setMaxButton(false);
    setKeyPreview(true);
    setStartUpPosition(2);
    // The order matters: the page frames must exist before designPages can place controls on them,
    // and wirePageControls reaches only the controls that exist when it runs.
    designMenu();
    designFrame();
    mainDialogHooks().designPages(*this);
    wirePageControls();

    Load = [this] { Form_Load(); };
    Paint = [this] { Form_Paint(); };
    KeyDown = [this](int16_t &keyCode, int16_t &shift) { Form_KeyDown(keyCode, shift); };
    KeyUp = [](int16_t &keyCode, int16_t &shift) { mainDialogHooks().Form_KeyUp(keyCode, shift); };
    // The release of a held up/down button goes elsewhere once the dialog is no longer active.
    Deactivate = [this] { m_repeat.stop(); };
    QueryUnload = [this](int16_t &cancel, int16_t mode) { Form_QueryUnload(cancel, mode); };
    Unload = [this](int16_t &cancel) { Form_Unload(cancel); };
    // From here on mainDialog() returns this form; Form_Unload and the destructor take the entry
    // back.
    setMainDialog(this);
}

void frmMain_Form::designFrame()
{
    const ShellLayout &shell = plugInSettings().shell;
    move(0, 0, 4500, 7000);

    auto &strip = add<forms::TabStrip>(QStringLiteral("tbs"));
    strip.move(100, 100, 4200, 5500);
    for (const QString &tag : shell.pageTags)
        strip.tabs().add()->tag = tag;
    strip.Click = [](int16_t) { mainDialogHooks().tbs_Click(); };

    // One frame for each tab, in the same order. Tabs count from 1 and frames from 0: with three
    // page tags, tab 3 belongs to frame 2.
    for (int16_t i = 0; i < int16_t(shell.pageTags.size()); ++i) {
        auto &page = add<forms::Frame>(frameArray(), i);
        page.setBorderStyle(0);
        page.move(200, 750, 4000, 4700);
    }

    // The lefts are 1085 apart: a button width of 925 and a gap of 160. The index fixes what a
    // button does, see clickButton.
    const float lefts[] = {100, 1185, 2270, 3355};
    for (int16_t i = 0; i < 4; ++i) {
        auto &button = add<forms::CommandButton>(QStringLiteral("CommandButton"), i);
        button.move(lefts[i], 5780, 925, 340);
        button.Click = [](int16_t index) { mainDialogHooks().CommandButton_Click(index); };
    }
    CommandButton(0).setDefault(true);
    CommandButton(2).setEnabled(shell.applyEnabledAtDesign);

    auto &status = add<forms::StatusBar>(QStringLiteral("StatusBar"));
    status.setAlign(2);
    auto &progress = add<forms::ProgressBar>(shell.progressBarName);
    progress.move(2565, 6335, 1830, 270);
    progress.setVisible(false);

    auto &timer = add<forms::TimerControl>(QStringLiteral("Timer"));
    // Off until m_repeat switches it on for a held key or button.
    timer.setEnabled(false);
    timer.Timer = [this](int16_t) { Timer_Timer(); };
    add<forms::CommonDialog>(QStringLiteral("cdl"));
}

void frmMain_Form::designMenu()
{
    auto &bar = add<forms::MenuBar>(QStringLiteral("ActiveBar"));
    // Lives until the method returns, so every band and tool below is added within the one batch.
    forms::MenuBar::Batch batch(bar);
    // The bands come first, because the tools that follow name the band they belong to and the one
    // they open.
    bar.addBand(QStringLiteral("MainMenu"), 1);
    bar.addBand(QStringLiteral("MenuParameters"));
    bar.addBand(QStringLiteral("MenuHelp"));
    bar.addTool(QStringLiteral("MainMenu"), QStringLiteral("MainParameters"), {}, QStringLiteral("MenuParameters"));
    if (mainDialogHooks().hasAdvancedMode())
        bar.addTool(QStringLiteral("MainMenu"), QStringLiteral("MainAdvanced"), {});
    bar.addTool(QStringLiteral("MainMenu"), QStringLiteral("MainHelp"), {}, QStringLiteral("MenuHelp"));
    for (const char *tool : {"ReadParameters", "WriteParameters", "OpenFile", "SaveFile", "Print"})
        bar.addTool(QStringLiteral("MenuParameters"), QString::fromLatin1(tool), {});
    for (const char *tool : {"HelpManual", "LonInfo", "HelpInfo"})
        bar.addTool(QStringLiteral("MenuHelp"), QString::fromLatin1(tool), {});
    bar.ToolClick = [this](forms::MenuTool &tool) { ActiveBar_Click(tool); };
    bar.AnswerTrue = [](forms::BoolHolder &answer) { answer.value = true; };
}

void frmMain_Form::wirePageControls()
{
    array(QStringLiteral("TextBox")).forEach([this](forms::Control &box) {
        box.Change = [](int16_t index) { mainDialogHooks().TextBox_Change(index); };
        box.KeyPress = [](int16_t index, int16_t &keyAscii) { mainDialogHooks().TextBox_KeyPress(index, keyAscii); };
        box.LostFocus = [this](int16_t index) {
            // The repeat is told before the hook runs, so that it does not go on stepping a box
            // that the hook is just dealing with.
            m_repeat.focusLost();
            mainDialogHooks().TextBox_LostFocus(index);
        };
        box.KeyDown = [this](int16_t index, int16_t &keyCode, int16_t &shift) { TextBox_KeyDown(index, keyCode, shift); };
        box.KeyUp = [this](int16_t, int16_t &keyCode, int16_t &) { TextBox_KeyUp(keyCode); };
    });
    array(QStringLiteral("CheckBox")).forEach([](forms::Control &box) {
        box.Click = [](int16_t index) { mainDialogHooks().CheckBox_Click(index); };
    });
    array(QStringLiteral("OptionButton")).forEach([](forms::Control &button) {
        button.Click = [](int16_t index) { mainDialogHooks().OptionButton_Click(index); };
    });
    array(QStringLiteral("ctrUpDown")).forEach([this](forms::Control &upDown) {
        upDown.MouseDown = [this](int16_t index, int16_t button, int16_t, float x, float y) {
            ctrUpDown_MouseDown(index, button, x, y);
        };
        upDown.MouseMove = [this](int16_t, int16_t, int16_t, float x, float y) { ctrUpDown_MouseMove(x, y); };
        upDown.MouseUp = [this](int16_t, int16_t button, int16_t, float, float) { ctrUpDown_MouseUp(button); };
    });
}

// Loading, painting, pages.

void frmMain_Form::Form_Load()
{
    const ShellLayout &shell = plugInSettings().shell;
    traced(proc("Form_Load", "[frmMain] Private Sub Form_Load()"), [&](auto &f) {
        f.step(1, [&] {
            // All pages are parked first and page 0 is brought back in a later step, so the dialog
            // starts with one page whatever positions designPages left.
            for (const auto &page : array(frameArray()).elements()) {
                page->setLeft(kParked);
                if (shell.disableParkedPages)
                    page->setEnabled(false);
            }
        });
        f.step(2, [&] { setWidth(float(shell.dialogWidth)); });
        f.step(3, [&] {
            fraTabStrip(0).setLeft(shell.activePageLeft);
            // Needed only when the loop above disabled the pages; otherwise their enabled state is
            // left as designed.
            if (shell.disableParkedPages)
                fraTabStrip(0).setEnabled(true);
        });
        if (shell.localiseOnLoad) {
            f.step(4, [&] { gLoadResStringsToForm(*this); });
            f.step(5, [&] { LoadResStringsToMenu(); });
            f.step(6, [&] { SetButtonCaptions(); });
        }
        f.step(7, [&] {
            // Done after the texts and captions are set, so nothing that happened earlier in the
            // load counts as a change by the user. It also arms the one-time work of Form_Paint.
            m_firstPaint = true;
            m_changed = false;
        });
        if (shell.disableApplyOnLoad)
            f.step(8, [&] { CommandButton(2).setEnabled(false); });
    });
}

void frmMain_Form::SetButtonCaptions()
{
    // The parts of text 1374 count from 1, so button 0 takes part 1 and button 3 takes part 4.
    for (int16_t i = 0; i < 4; ++i)
        CommandButton(i).setCaption(gLoadResString(1374, i + 1));
}

void frmMain_Form::Form_Paint()
{
    traced(proc("Form_Paint", "[frmMain] Private Sub Form_Paint()"), [&](auto &f) {
        // Only the first paint after a load does any work; later ones return here.
        if (!m_firstPaint)
            return;
        f.step(1, [&] { ActiveBar().call(forms::MenuBar::IdRecalcLayout); });
        // Cleared before CheckValues, which may open a message: a paint caused by that box would
        // otherwise start the check again.
        f.step(2, [&] { m_firstPaint = false; });
        if (plugInSettings().shell.checkValuesOnFirstPaint)
            f.step(3, [&] { mainDialogHooks().CheckValues(); });
    });
}

void frmMain_Form::tbs_Click()
{
    traced(proc("tbs_Click", "[frmMain] Private Sub tbs_Click()"), [&](auto &f) {
        f.step(1, [&] {
            forms::Tab *selected = tbs().selectedItem();
            // The strip counts from 1 and the frames from 0, so tab 2 gives page 1. Without a
            // selection, page 0 is taken.
            m_currentPage = int16_t(selected ? selected->index() - 1 : 0);
        });
        f.step(2, [&] { parkPages(m_currentPage); });
    });
}

void frmMain_Form::parkPages(int16_t activePage)
{
    const float activeLeft = plugInSettings().shell.activePageLeft;
    for (const auto &page : array(frameArray()).elements()) {
        const bool active = page->index() == activePage;
        page->setLeft(active ? activeLeft : kParked);
        // A parked page is merely out of sight; disabling it keeps the keyboard focus from moving
        // to its controls. This happens whatever disableParkedPages says, unlike in Form_Load.
        page->setEnabled(active);
    }
}

// Keys: the menu bar sees every key first; a key it uses (a shortcut) goes no further.

void frmMain_Form::Form_KeyDown(int16_t &KeyCode, int16_t &Shift)
{
    traced(proc("Form_KeyDown", "[frmMain] Private Sub Form_KeyDown(KeyCode As Integer, Shift As Integer)"),
           [&](auto &f) { f.step(1, [&] { forwardKey(true, KeyCode, Shift); }); });
}

void frmMain_Form::Form_KeyUp(int16_t &KeyCode, int16_t &Shift)
{
    traced(proc("Form_KeyUp", "[frmMain] Private Sub Form_KeyUp(KeyCode As Integer, Shift As Integer)"),
           [&](auto &f) { f.step(1, [&] { forwardKey(false, KeyCode, Shift); }); });
}

void frmMain_Form::forwardKey(bool down, int16_t &KeyCode, int16_t &Shift)
{
    // Kept before the values may be set to 0 below, so it holds the real shift state even for a
    // key the menu used.
    m_lastShift = Shift;
    Args args{Variant(KeyCode), Variant(Shift)};
    const bool used = ActiveBar().call(down ? forms::MenuBar::IdKeyDown : forms::MenuBar::IdKeyUp, args).toBool().isTrue();
    if (used) {
        // Both are references to the event's own arguments: zeroing them tells the rest of the key
        // handling that the key is used up.
        KeyCode = 0;
        Shift = 0;
    }
}

// Buttons and closing.

void frmMain_Form::CommandButton_Click(int16_t Index)
{
    if (!plugInSettings().shell.tracedCloseAndButtons) {
        // Without tracing, the step function just runs the statement, so a failure goes straight
        // to the caller. Both ways share the same button logic in clickButton.
        clickButton(Index, [](int32_t, const std::function<void()> &statement) { statement(); });
        return;
    }
    traced(proc("Sub CommandButton_Click(Index As Integer)", "[frmMain] Private Sub CommandButton_Click(Index As Integer)"),
           [&](auto &f) {
               clickButton(Index, [&f](int32_t line, const std::function<void()> &statement) { f.step(line, statement); });
           });
}

void frmMain_Form::clickButton(int16_t Index, const std::function<void(int32_t, const std::function<void()> &)> &step)
{
    switch (Index) {
    // The changes are written before the unload. If m_changed is still set after that,
    // Form_QueryUnload asks its question, and a No keeps the dialog open.
    case 0: {
        step(1, [&] {
            if (m_changed)
                mainDialogHooks().WriteParameters();
        });
        // Stays false when closing was cancelled, so the program is not ended under a dialog that
        // is still open.
        bool unloaded = false;
        step(2, [&] { unloaded = unload(); });
        // The program ends as a normal exit once the dialog is gone, even while the host still
        // holds the application object.
        if (unloaded && plugInSettings().shell.okEndsProgram)
            step(3, [] { endProgramNormally(); });
        break;
    }
    // Writes nothing; unsaved changes are caught by the question that unload() raises through
    // Form_QueryUnload.
    case 1:
        step(1, [&] { unload(); });
        break;
    // Writes whether or not m_changed is set, unlike button 0, and leaves the dialog open.
    case 2:
        step(1, [] { mainDialogHooks().WriteParameters(); });
        break;
    case 3:
        step(1, [&] { showHelp(); });
        break;
    default:
        break;
    }
}

void frmMain_Form::Form_QueryUnload(int16_t &Cancel, int16_t)
{
    if (!plugInSettings().shell.tracedCloseAndButtons) {
        askBeforeClosing(Cancel);
        return;
    }
    traced({kModule, QStringLiteral("Form_QueryUnload"),
            QStringLiteral("[frmMain] Form_QueryUnload(Cancel As Integer, UnloadMode As Integer)")},
           [&](auto &f) { f.step(1, [&] { askBeforeClosing(Cancel); }); });
}

void frmMain_Form::askBeforeClosing(int16_t &Cancel)
{
    if (!m_changed)
        return;
    using namespace forms::MsgBoxStyle;
    // No is the default button, so pressing Enter by reflex keeps the dialog and its unsaved
    // values.
    const int16_t answer = forms::msgBox(gLoadResString(1428, 3), YesNo | Question | DefaultButton2, caption());
    // Any non-zero Cancel stops the unload; -1 is the Basic value of True.
    if (answer == forms::MsgBoxResult::No)
        Cancel = -1;
}

void frmMain_Form::Form_Unload(int16_t &)
{
    // Stopped outside the traced steps and ahead of them, so no timer tick steps a value while the
    // dialog is being taken down.
    m_repeat.stop();
    traced(proc("Form_Unload", "[frmMain] Private Sub Form_Unload(Cancel As Integer)"), [&](auto &f) {
        f.step(1, [&] { setStatusText(gLoadResString(1507, 1)); });
        f.step(2, [&] { setMousePointer(kHourglass); });
        f.step(3, [&] {
            // The entry is cleared before EndApp, so code that runs there no longer gets the
            // closing form from mainDialog().
            if (mainDialog() == this)
                setMainDialog(nullptr);
            EndApp();
        });
    });
}

// Stepping with the arrow keys and the up/down buttons.

void frmMain_Form::TextBox_KeyDown(int16_t Index, int16_t &KeyCode, int16_t &Shift)
{
    // 38 and 40 are the key codes of the up and down arrows; other keys are left to the box.
    if (KeyCode != 38 && KeyCode != 40)
        return;
    const bool up = KeyCode == 38;
    // In Repeat mode m_repeat does the stepping and Shift is not looked at. Otherwise each key
    // event makes one step, and only without Shift, Ctrl or Alt.
    if (plugInSettings().shell.arrowKeys == ArrowKeys::Repeat)
        m_repeat.keyDown(Index, up);
    else if (Shift == 0)
        mainDialogHooks().StepControl(Index, VbBool::fromBool(up));
}

void frmMain_Form::TextBox_KeyUp(int16_t &KeyCode)
{
    // Same condition as in TextBox_KeyDown: without Repeat mode no key repeat was started, so
    // there is none to end.
    if ((KeyCode == 38 || KeyCode == 40) && plugInSettings().shell.arrowKeys == ArrowKeys::Repeat)
        m_repeat.keyUp();
}

void frmMain_Form::ctrUpDown_MouseDown(int16_t Index, int16_t Button, float, float Y)
{
    // Beside a box the user cannot reach (disabled, or hidden with its frame) the press does
    // nothing: no focus, no step, no repeat.
    const QWidget *box = TextBox(Index).widget();
    if (!box || !box->isEnabled() || !box->isVisibleTo(window()))
        return;
    // An up/down control and its text box share one index: ctrUpDown 5 steps TextBox 5.
    // designPages has to number them alike.
    forms::Control &upDown = control(QStringLiteral("ctrUpDown"), Index);
    m_repeat.mouseDown(Index, Button, Y, upDown.height(), upDown.width(), plugInSettings().shell.upDownFocus);
}

void frmMain_Form::ctrUpDown_MouseMove(float X, float Y) { m_repeat.mouseMove(X, Y); }
void frmMain_Form::ctrUpDown_MouseUp(int16_t Button) { m_repeat.mouseUp(Button); }
void frmMain_Form::Timer_Timer() { m_repeat.tick(); }

// The program's one dialog.

namespace {
// Returns a reference to the pointer, so that frmMain() can fill it while frmMainLoaded() and
// dialogCaption() can look at it without creating the form.
frmMain_Form *&instance()
{
    static frmMain_Form *form = nullptr;
    return form;
}
} // namespace

frmMain_Form &frmMain()
{
    // Never destroyed: its window must not outlive the application object at process exit.
    if (!instance())
        instance() = new frmMain_Form;
    return *instance();
}

// Does not create the dialog, so it can be asked at any time, even before the first use of
// frmMain().
bool frmMainLoaded() { return instance() && instance()->isLoaded(); }

// Empty while no dialog is loaded; a message box that takes its title from here can then still be
// shown.
QString dialogCaption() { return frmMainLoaded() ? instance()->caption() : QString(); }

} // namespace qor::framework
