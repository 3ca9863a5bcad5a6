/*
 * Drives the test plug-in's main dialog with button presses, tab changes, menu tools, key previews
 * and raised mouse events, then checks what became of the form and the session. The tests open the
 * dialog through display(), act on the form, and read the effects from what the fixture and device
 * record: device->log, the scripted message boxes, the opener's targets and the traces. Ending the
 * session releases the library objects, so a test that opens the dialog again has to recreate them
 * first.
 */
#include "ShellFixture.h"

#include "forms/Buttons.h"
#include "forms/Forms.h"
#include "forms/Frame.h"
#include "forms/Graphics.h"
#include "forms/Labels.h"
#include "forms/MenuBar.h"
#include "forms/StatusBar.h"
#include "forms/TabStrip.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

namespace fwtest {
namespace {

using ShellTest = ShellFixture;
// Compared as a whole list entry by messages().contains, so the line breaks have to match as well
// as the words.
const QString kQuitQuestion = "Parameter have been changed !\r\n\r\nDo you want to quit the Plug-In ?";

// An unselected page is moved to -20000 and disabled, not hidden. The disabling matters: position
// alone would still let the keyboard reach its text boxes.
TEST_F(ShellTest, OnlyTheSelectedPageIsInTheDialogAndReachable)
{
    frmMain_Form &form = display();
    // A Qt widget counts as disabled when its parent is, so this answers for the page the box sits
    // on. Box 0 is on page 0 and box 2 on page 2.
    auto reachable = [&](int16_t box) { return form.TextBox(box).widget()->isEnabled(); };
    EXPECT_EQ(form.fraTabStrip(0).left(), 200);
    EXPECT_TRUE(form.fraTabStrip(0).enabled());
    for (int16_t page : {1, 2}) {
        EXPECT_EQ(form.fraTabStrip(page).left(), -20000);
        EXPECT_FALSE(form.fraTabStrip(page).enabled());
    }
    EXPECT_TRUE(reachable(0));
    EXPECT_FALSE(reachable(2));

    // Tabs are selected from 1 while pages count from 0, so tab 3 brings up page 2.
    form.tbs().select(3);
    EXPECT_EQ(form.currentPage(), 2);
    EXPECT_EQ(form.fraTabStrip(2).left(), 200);
    EXPECT_EQ(form.fraTabStrip(0).left(), -20000);
    EXPECT_FALSE(reachable(0));
    EXPECT_TRUE(reachable(2));
}

TEST_F(ShellTest, CaptionsComeFromTheStringTable)
{
    frmMain_Form &form = display();
    EXPECT_EQ(form.width(), 4500);
    const QStringList buttons{"&OK", "Cancel", "&Apply", "Help"};
    for (int16_t i = 0; i < 4; ++i)
        EXPECT_EQ(form.CommandButton(i).caption(), buttons[i]);
    // The list of tabs counts from 0, unlike select(), so this is the third tab.
    EXPECT_EQ(form.tbs().tabs()[2].caption, "&Occupancy");
    auto caption = [&](const char *band, const char *tool) { return form.ActiveBar().tool(band, tool).caption; };
    EXPECT_EQ(caption("MainMenu", "MainParameters"), "&Parameters");
    EXPECT_EQ(caption("MainMenu", "MainAdvanced"), "Ad&vanced");
    EXPECT_EQ(caption("MenuParameters", "Print"), "&Print");
    EXPECT_EQ(caption("MenuHelp", "LonInfo"), "&Lonworks®-Info");
    EXPECT_EQ(caption("MenuHelp", "HelpInfo"), "&About Test Controller ...");
    // designPages gives this label only the tag 1030, so the caption shows that the tag was
    // exchanged for a text of the table.
    EXPECT_EQ(form.ctl<forms::Label>("lblLevel").caption(), "Default On");
}

TEST_F(ShellTest, TheFirstPaintChecksTheValuesOnce)
{
    // Has to be set before display(), which copies the record into the boxes. 150 lies above the
    // limit of 100 for Level.
    device->record.Level = 150;
    frmMain_Form &form = display();
    // The second round would log CheckValues again if the check ran on each paint and not just the
    // first.
    for (int i = 0; i < 2; ++i) {
        form.refresh();
        forms::doEvents();
    }
    EXPECT_EQ(device->log.count("CheckValues"), 1);
    EXPECT_EQ(messages(), QStringList{"One or more values read are out of range !\r\n\r\nPlease check the red marked values."});
    EXPECT_EQ(form.TextBox(0).foreColor(), 255);
}

// Each case edits box 0, leaves the dialog in one way, and compares the device's log, the quit
// question and whether the session ended.
TEST_F(ShellTest, OkCancelAndTheCloseBox)
{
    enum Action { Ok, Cancel, CloseBox, Apply };
    struct Case {
        const char *name;
        QString edit;
        Action action;
        std::vector<int16_t> answers; // message 1420, the quit question
        QStringList log;
        bool asked;
        bool closed;
    };
    // In the invalid case OK calls WriteParameters, whose CheckValues finds 150 above 100 and
    // shows message 1420, taking the first answer. The refused write then leads to the quit
    // question, which takes No, so the dialog stays open with its edit.
    const Case cases[] = {
        {"OK without edits", "", Ok, {}, {}, false, true},
        {"OK after an edit", "42", Ok, {}, {"CheckValues", "WriteParameters"}, false, true},
        {"OK after an invalid edit", "150", Ok, {forms::MsgBoxResult::OK, forms::MsgBoxResult::No},
         {"CheckValues", "WriteParameters refused"}, true, false},
        {"Cancel after an edit, No", "42", Cancel, {forms::MsgBoxResult::No}, {}, true, false},
        {"Cancel after an edit, Yes", "42", Cancel, {forms::MsgBoxResult::Yes}, {}, true, true},
        {"close box after an edit, No", "42", CloseBox, {forms::MsgBoxResult::No}, {}, true, false},
        {"Apply", "42", Apply, {}, {"CheckValues", "WriteParameters"}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmMain_Form &form = display();
        if (!c.edit.isEmpty())
            form.TextBox(0).setText(c.edit);
        // Display and the edit have run by now; clearing here leaves only what the action itself
        // causes.
        device->log.clear();
        dialogs->clear();
        for (int16_t a : c.answers)
            dialogs->answer(a);
        switch (c.action) {
        case Ok: form.CommandButton(0).press(); break;
        case Cancel: form.CommandButton(1).press(); break;
        case CloseBox: form.close(forms::UnloadMode::FormControlMenu); break;
        case Apply: form.CommandButton(2).press(); break;
        }
        EXPECT_EQ(device->log, c.log);
        EXPECT_EQ(messages().contains(kQuitQuestion), c.asked);
        if (c.asked) {
            // The quit question is the last box even after an invalid edit, because message 1420
            // comes before it.
            const auto &q = dialogs->last();
            EXPECT_EQ(q.buttons, forms::MsgBoxStyle::YesNo);
            EXPECT_EQ(q.icon, forms::MsgBoxStyle::Question);
            // The second of Yes and No, so a hasty Enter keeps the dialog and its edits.
            EXPECT_EQ(q.defaultButton, 2);
            EXPECT_EQ(q.title, "Dev1 / Actuator");
        }
        EXPECT_EQ(!frmMainLoaded(), c.closed);
        EXPECT_EQ(sessionEnded(), c.closed);
        // The form is read only when the dialog stayed open, since closing unloads it.
        if (!c.closed && c.asked) {
            EXPECT_TRUE(form.changedFlag());
            EXPECT_EQ(form.TextBox(0).text(), c.edit);
        }
        // Puts every case on the same start: no dialog, new library objects and a default record.
        // Otherwise the 42 or 150 stored by an edit would show in the next case in place of 50.
        closeDialog();
        createLibraries();
        device->record = {};
    }
}

// A device that replaces the frame's button, tab, key-up and save steps: its own run in their place.
TEST_F(ShellTest, TheDevicesOwnStepsRunInPlaceOfTheFrameworks)
{
    // Shows both ways to override a step: handling it alone, as for button 2, key-up and save, or
    // logging it and then calling the base class for the framework's work.
    struct OwnSteps : TestDevice {
        void CommandButton_Click(int16_t Index) override
        {
            log << QString("own button %1").arg(Index);
            if (Index != 2)
                MainDialogHooks::CommandButton_Click(Index);
        }
        void tbs_Click() override
        {
            log << "own tabs";
            MainDialogHooks::tbs_Click();
        }
        void Form_KeyUp(int16_t &KeyCode, int16_t &) override { log << QString("own key-up %1").arg(KeyCode); }
        void SaveParameters() override { log << "own save"; }
    };
    auto own = std::make_shared<OwnSteps>();
    device = own;
    // Has to come before display(), because the form is built and filled through the installed
    // hooks.
    installMainDialogHooks(device);
    frmMain_Form &form = display();
    own->log.clear();

    // SetGeneralControls leaves Apply disabled, and a disabled button ignores a real mouse click.
    form.CommandButton(2).setEnabled(true);
    QTest::mouseClick(form.CommandButton(2).widget(), Qt::LeftButton);
    form.tbs().select(2);
    QTest::keyClick(form.TextBox(0).widget(), Qt::Key_5);
    form.ActiveBar().ToolClick(form.ActiveBar().tool("MenuParameters", "SaveFile"));
    EXPECT_EQ(own->log, QStringList({"own button 2", "own tabs", "own key-up 53", "own save"}));
    EXPECT_EQ(form.currentPage(), 1) << "the framework's tab step ran from the device's";
    EXPECT_TRUE(dialogs->shown().empty()) << "no save dialog of the framework";

    QTest::mouseClick(form.CommandButton(1).widget(), Qt::LeftButton); // Cancel: the framework's
    EXPECT_TRUE(sessionEnded());
}

TEST_F(ShellTest, ClosingEndsTheSessionWithTheClosingStatus)
{
    QString status;
    // Runs from ReleaseCps in the middle of the shutdown, while the dialog is still loaded and its
    // status bar can be read. Afterwards there is no form left to ask.
    device->releaseCps = [&] { status = frmMain().StatusBar().panels()[1].text; };
    display().CommandButton(1).press();
    EXPECT_EQ(status, "Closing Server...");
    EXPECT_TRUE(sessionEnded());
    EXPECT_TRUE(traces.contains("[frmMain] Private Sub Form_Unload(Cancel As Integer)"));
}

// The V is the mnemonic of Ad&vanced, and shift 4 is Visual Basic's mask for Alt. A key taken by
// the menu is set to 0 so that no later handler acts on it.
TEST_F(ShellTest, AMenuShortcutNeverReachesTheFocusedTextBox)
{
    frmMain_Form &form = display();
    // The key path of the focused control: the form's key preview first.
    int16_t keyCode = 'V', shift = 4;
    EXPECT_TRUE(form.previewKey(true, keyCode, shift)) << "the key goes no further";
    EXPECT_EQ(keyCode, 0);
    EXPECT_EQ(shift, 0);
    // The form remembers the shift state as it came in, although the caller's copy was cleared.
    EXPECT_EQ(form.lastShift(), 4);
    EXPECT_TRUE(form.ActiveBar().tool("MainMenu", "MainAdvanced").checked) << "the shortcut chose the entry";

    keyCode = 38;
    shift = 0;
    EXPECT_FALSE(form.previewKey(true, keyCode, shift)) << "other keys reach the text box";
    EXPECT_EQ(keyCode, 38);
}

// The tool switches gAdvancedMode, and the device's ShowAdvancedFrames derives the frame's
// visibility from it, so the check mark, the mode and the frame have to change together.
TEST_F(ShellTest, AdvancedTwiceShowsThenHidesTheAdvancedFrames)
{
    frmMain_Form &form = display();
    forms::MenuTool &tool = form.ActiveBar().tool("MainMenu", "MainAdvanced");
    form.ActiveBar().ToolClick(tool);
    EXPECT_TRUE(form.control("fraAdvanced").visible());
    EXPECT_EQ(mainDialogValues().gAdvancedMode, VbTrue);
    form.ActiveBar().ToolClick(tool);
    EXPECT_FALSE(form.control("fraAdvanced").visible());
    EXPECT_FALSE(tool.checked);
}

TEST_F(ShellTest, HelpShowsTheFileOrSaysWhyNot)
{
    frmMain_Form &form = display();
    form.CommandButton(3).press();
    EXPECT_EQ(messages(), QStringList{"The help file testor.html could not be opened."});
    EXPECT_EQ(dialogs->last().icon, forms::MsgBoxStyle::Critical);

    // An empty file is enough, as the help step depends on the file being there and not on its
    // content.
    QFile help(programFolder + "/testor.html");
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    dialogs->clear();
    form.ActiveBar().ToolClick(form.ActiveBar().tool("MenuHelp", "HelpManual"));
    EXPECT_TRUE(messages().isEmpty());
    // Exactly one target: the first attempt, without the file, never got as far as the viewer.
    ASSERT_EQ(opener.targets.size(), 1);
    EXPECT_TRUE(opener.targets[0].endsWith("program/testor.html"));

    opener.available = false;
    form.CommandButton(3).press();
    EXPECT_EQ(messages(), QStringList{"The help viewer is not installed."});
    EXPECT_TRUE(frmMainLoaded());
}

// The trace shows that the menu entry reached ShowAboutInfo, and the list that the window was
// asked for once.
TEST_F(ShellTest, TheAboutEntryShowsTheAboutWindow)
{
    frmMain_Form &form = display();
    form.ActiveBar().ToolClick(form.ActiveBar().tool("MenuHelp", "HelpInfo"));
    EXPECT_EQ(aboutShown, QStringList{"0"});
    EXPECT_TRUE(traces.contains("[frmMain] Private Sub ShowAboutInfo()"));
}

} // namespace
} // namespace fwtest

namespace fwtest {
namespace {

TEST_F(ShellTest, TheUpDownButtonsStepAndRepeatThroughTheTimer)
{
    frmMain_Form &form = display();
    forms::Control &upDown = form.control("ctrUpDown", 0);
    auto &timer = form.Timer();
    // The button is 390 high, so 10 falls in the upper half and steps up, from 50 to 51. The press
    // steps at once and starts the timer with the longer first wait of 500.
    upDown.raiseMouse(0, 1, 0, 100, 10); // upper half
    EXPECT_EQ(form.TextBox(0).text(), "51");
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(timer.interval(), 500);

    // Raises the timer event by hand, so no real time passes. From the first repeat on the
    // interval drops to 150.
    timer.Timer(-1);
    EXPECT_EQ(form.TextBox(0).text(), "52");
    EXPECT_EQ(timer.interval(), 150);

    upDown.raiseMouse(2, 1, 0, 100, 10);
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(device->log.filter("StepControl"), (QStringList{"StepControl 0 up", "StepControl 0 up"}));
}

TEST_F(ShellTest, NoRepeatWhenAMessageSwallowedTheRelease)
{
    frmMain_Form &form = display();
    // Reports the button as already up, as after a message box that took the release. Without this
    // question the timer would go on stepping with nobody holding the button.
    form.setLeftButtonProbe([] { return false; });
    // 380 of 390 is the lower half. Delay is kept as 100 tenths and shown as 10, so one step down
    // gives 9.
    form.control("ctrUpDown", 1).raiseMouse(0, 1, 0, 100, 380); // lower half
    EXPECT_EQ(form.TextBox(1).text(), "9");
    EXPECT_FALSE(form.Timer().enabled());
}

} // namespace
} // namespace fwtest
