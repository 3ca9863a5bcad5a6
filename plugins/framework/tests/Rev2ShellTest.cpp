// The second-revision dialog: the test plug-in with the shell's second-revision rules, driven as a
// user meets it (real key and mouse events, the real timer) where the behaviour depends on them.
#include "Rev2ShellFixture.h"

#include "frmLonWorksInfo.h"

#include "forms/Buttons.h"
#include "forms/Frame.h"
#include "forms/Graphics.h"
#include "forms/MenuBar.h"

#include <QElapsedTimer>
#include <QTest>
#include <QMouseEvent>
#include <QtTest/qtestspontaneevent.h>

namespace fwtest {
namespace {

using Rev2Shell = Rev2ShellFixture;

TEST_F(Rev2Shell, LoadingParksThePagesAndSetsApplyAsThePlugInsCellsSay)
{
    // Apply ends up enabled just when the design enables it and the load does not disable it
    // again; the three rows cover both reasons for a disabled button.
    struct Case {
        const char *plugIn;
        int32_t width;
        bool applyAtDesign, disableApply;
        bool applyAfterLoad;
    };
    const Case cases[] = {
        {"temperature sensor", 4500, false, true, false},
        {"push button", 4800, false, false, false},
        {"occupancy sensor", 4500, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.plugIn);
        cells([&](ShellLayout &s) {
            s.dialogWidth = c.width;
            s.applyEnabledAtDesign = c.applyAtDesign;
            s.disableApplyOnLoad = c.disableApply;
        });
        // The form is loaded directly and Display does not run, so the button captions are still
        // empty at the end of the case.
        frmMain_Form &form = frmMain();
        form.load();
        EXPECT_EQ(form.width(), c.width);
        EXPECT_EQ(form.CommandButton(2).enabled(), c.applyAfterLoad);
        // Page 0 is the visible one; the other two are moved far to the left, out of the dialog.
        EXPECT_EQ(form.fraTabStrip(0).left(), 210);
        // The parked pages keep their design state until the first tab click.
        for (int16_t page : {1, 2}) {
            EXPECT_EQ(form.fraTabStrip(page).left(), -20000);
            EXPECT_TRUE(form.fraTabStrip(page).enabled());
        }
        EXPECT_EQ(form.CommandButton(0).caption(), "") << "Display localises, not the load";
        EXPECT_FALSE(form.changedFlag());
        // Closing the dialog and creating the libraries anew lets the next case load a fresh form
        // with its own cells.
        closeDialog();
        createLibraries();
    }
}

TEST_F(Rev2Shell, DisplaySetsTheCaptionsThroughThePublicProcedures)
{
    frmMain_Form &form = display();
    const QStringList buttons{"&OK", "Cancel", "&Apply", "Help"};
    for (int16_t i = 0; i < 4; ++i)
        EXPECT_EQ(form.CommandButton(i).caption(), buttons[i]);
    auto caption = [&](const char *band, const char *tool) { return form.ActiveBar().tool(band, tool).caption; };
    EXPECT_EQ(caption("MenuParameters", "Print"), "&Print");
    EXPECT_EQ(caption("MenuHelp", "HelpInfo"), "&About Test Controller ...");
    EXPECT_EQ(form.ctl<forms::Label>("lblLevel").caption(), "Default On");

    // The log is cleared after Display has written to it, so an empty log and no dialog show that
    // choosing Print does nothing here.
    device->log.clear();
    form.ActiveBar().ToolClick(form.ActiveBar().tool("MenuParameters", "Print"));
    EXPECT_TRUE(device->log.isEmpty());
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(Rev2Shell, TheFirstPaintChecksTheValuesUnlessThePlugInHasNoCheck)
{
    for (bool check : {true, false}) {
        SCOPED_TRACE(check ? "with CheckValues" : "network node: without");
        cells([&](ShellLayout &s) { s.checkValuesOnFirstPaint = check; });
        // Set before the dialog appears: 150 is above the limit of 100, so a check on the first
        // paint shows exactly one message.
        device->record.Level = 150;
        frmMain_Form &form = display();
        // Two rounds of painting, because a check tied to each paint instead of the first would be
        // counted twice.
        for (int i = 0; i < 2; ++i) {
            form.refresh();
            forms::doEvents();
        }
        EXPECT_EQ(device->log.count("CheckValues"), check ? 1 : 0);
        EXPECT_EQ(messages().size(), check ? 1 : 0);
        closeDialog();
        createLibraries();
        device->log.clear();
        // The record and the recorded dialogs outlive the closed form and would distort the next
        // pass.
        device->record = {};
        dialogs->clear();
    }
}

TEST_F(Rev2Shell, OkSendsWhenChangedAndEndsTheProgramOnceTheDialogIsGone)
{
    struct Case {
        const char *name;
        QString edit;
        int16_t button;
        std::vector<int16_t> answers; // message 1420, the quit question
        QStringList log;
        bool closed;
        int ends;
    };
    namespace R = forms::MsgBoxResult;
    // 42 is within 0 to 100 and is sent; 150 is refused. Closing by OK ends the program once, also
    // when the quit question is answered with Yes, while Cancel closes the dialog and the session
    // without ending the program.
    const Case cases[] = {
        {"OK without changes", "", 0, {}, {}, true, 1},
        {"OK after an edit", "42", 0, {}, {"CheckValues", "WriteParameters"}, true, 1},
        {"OK after a refused send, No", "150", 0, {R::OK, R::No}, {"CheckValues", "WriteParameters refused"}, false, 0},
        {"OK after a refused send, Yes", "150", 0, {R::OK, R::Yes}, {"CheckValues", "WriteParameters refused"}, true, 1},
        {"Cancel", "", 1, {}, {}, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmMain_Form &form = display();
        if (!c.edit.isEmpty())
            form.TextBox(0).setText(c.edit);
        device->log.clear();
        // Cleared before the answers are queued, so that neither old answers nor old messages mix
        // with those of this case.
        dialogs->clear();
        traces.clear();
        programEnds = 0;
        for (int16_t a : c.answers)
            dialogs->answer(a);
        QTest::mouseClick(form.CommandButton(c.button).widget(), Qt::LeftButton);
        EXPECT_EQ(device->log, c.log);
        EXPECT_EQ(!frmMainLoaded(), c.closed);
        EXPECT_EQ(sessionEnded(), c.closed);
        EXPECT_EQ(programEnds, c.ends);
        EXPECT_TRUE(traces.contains("[frmMain] Private Sub CommandButton_Click(Index As Integer)"));
        if (!c.edit.isEmpty()) {
            EXPECT_TRUE(traces.contains("[frmMain] Form_QueryUnload(Cancel As Integer, UnloadMode As Integer)"));
            // The quit question belongs to the cases with two answers: the first answers the
            // out-of-range message, the second this question.
            EXPECT_EQ(messages().contains("Parameter have been changed !\r\n\r\nDo you want to quit the Plug-In ?"),
                      c.answers.size() == 2);
        }
        // form is looked at just while the dialog is still open; after a close the reference must
        // not be used.
        if (!c.closed)
            EXPECT_TRUE(form.changedFlag());
        closeDialog();
        createLibraries();
        device->record = {};
    }
}

TEST_F(Rev2Shell, ValueHelpers)
{
    struct Range {
        int32_t value, min, max, invalid;
        bool in;
    };
    // Both bounds belong to the range, as 0 and 65535 show. The last row compares as signed
    // numbers: 0x80000001 is one above the smallest 32-bit value and lies below 0.
    for (const Range &r : {Range{32767, 0, 32700, 32767, false}, Range{0, 0, 32700, 32767, true},
                           Range{-1, 0, 65535, kNoInvalidValue, false}, Range{65535, 0, 65535, kNoInvalidValue, true},
                           Range{int32_t(0x80000001), int32_t(0x80000000), 0, kNoInvalidValue, true}}) {
        SCOPED_TRACE(testing::Message() << "IsInRange(" << r.value << ", " << r.min << ", " << r.max << ")");
        EXPECT_EQ(IsInRange(r.value, r.min, r.max, r.invalid).isTrue(), r.in);
    }
    struct Step {
        double value, max, min;
        int16_t up;
        double step, result;
    };
    // A step that would leave the range is not taken, and the value is not moved to the bound:
    // 99.95 + 0.1 = 100.05 exceeds 100, so 99.95 stays, while 99.9 reaches 100. A value already
    // outside stays too: -1 is not stepped up to 0.
    for (const Step &s : {Step{60, 60, 0, -1, 1, 60}, Step{59, 60, 0, -1, 1, 60}, Step{-1, 60, 0, -1, 1, -1},
                          Step{0, 60, 0, 0, 1, 0}, Step{1, 60, 0, 0, 1, 0}, Step{99.9, 100, 0, -1, 0.1, 100},
                          Step{99.95, 100, 0, -1, 0.1, 99.95},
                          // A caller's 1 means up, as -1 does.
                          Step{10, 60, 0, 1, 1, 11}}) {
        SCOPED_TRACE(testing::Message() << "StepValue(" << s.value << ", up " << s.up << ")");
        // Compared with a tolerance, since 0.1 has no exact binary form and 99.9 + 0.1 may miss
        // 100 by a rounding error.
        EXPECT_DOUBLE_EQ(StepValue(s.value, s.max, s.min, qor::VbBool(s.up), s.step), s.result);
    }
}

// The dialog shown and active, so that the focus moves as for a user.
class Rev2Dialog : public Rev2ShellFixture {
protected:
    frmMain_Form &shown()
    {
        // The window has to be exposed and active before setFocus takes effect. Focus starts in
        // box 0, so a move to box 1 is visible, and the log is cleared so that steps() counts from
        // zero.
        frmMain_Form &form = display();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.window()));
        QApplication::setActiveWindow(form.window());
        form.TextBox(0).setFocus();
        device->log.clear();
        return form;
    }
    int steps() const { return int(device->log.filter("StepControl").size()); }
    // A press or release of `button` at (x, y) twips of the control, delivered to its widget as
    // QTest's mouse functions deliver theirs, but at a position that may lie between two pixels (a
    // pixel is 15 twips): the window system hands a widget whole pixels, which never fall on the
    // twips at either edge of the dead band.
    static void mouseAt(QEvent::Type type, forms::Control &control, Qt::MouseButton button, QPointF twips)
    {
        QWidget *w = control.widget();
        // 15 twips make a pixel, so 185 twips becomes 12.33 pixels; the fraction is kept in the
        // QPointF.
        const QPointF local = twips / 15.0;
        // The button state holds the pressed button on a press and none on a release, as Qt
        // defines it for the moment after the event.
        QMouseEvent e(type, local, w->mapToGlobal(local), button, type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                      Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&e);
        QApplication::sendEvent(w, &e);
    }
    // A key-started repeat, with the application's own idea of the mouse button (not held).
    frmMain_Form &shownForKeys()
    {
        frmMain().setLeftButtonProbe({});
        return shown();
    }
};

TEST_F(Rev2Dialog, AnUpDownPressStepsByItsHalfAndFocusesAsThePlugInsRuleSays)
{
    // ctrUpDown(1) is 390 twips high: the middle is 195, the dead band 185 to 205.
    struct Case {
        const char *name;
        UpDownFocus focus;
        Qt::MouseButton button;
        float y;
        const char *step; // "" for none
        bool boxFocused;
    };
    // First moves the focus on any left press, even in the dead band; WhenStepping moves it just
    // when a step is made; Stays steps without moving it. The right button does neither.
    const Case cases[] = {
        {"184: up", UpDownFocus::First, Qt::LeftButton, 184, "up", true},
        {"185: nothing, but the focus moves", UpDownFocus::First, Qt::LeftButton, 185, "", true},
        {"205: nothing", UpDownFocus::First, Qt::LeftButton, 205, "", true},
        {"206: down", UpDownFocus::First, Qt::LeftButton, 206, "down", true},
        {"right button: nothing", UpDownFocus::First, Qt::RightButton, 100, "", false},
        {"first revision, dead band: the focus stays", UpDownFocus::WhenStepping, Qt::LeftButton, 195, "", false},
        {"first revision, stepping: the focus moves", UpDownFocus::WhenStepping, Qt::LeftButton, 100, "up", true},
        {"eight-channel rule: the focus stays", UpDownFocus::Stays, Qt::LeftButton, 100, "up", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cells([&](ShellLayout &s) { s.upDownFocus = c.focus; });
        frmMain_Form &form = shown();
        forms::Control &upDown = form.control("ctrUpDown", 1);
        // The y values in the table are worked out for this height; with another one they would
        // test the wrong places.
        ASSERT_EQ(upDown.height(), 390);
        mouseAt(QEvent::MouseButtonPress, upDown, c.button, {120, c.y});
        const QString expected = *c.step ? QString("StepControl 1 %1").arg(c.step) : QString();
        EXPECT_EQ(device->log.filter("StepControl").join(""), expected);
        // The repeat timer runs exactly when the press made a step, so a press in the dead band
        // must not start it.
        EXPECT_EQ(form.Timer().enabled(), *c.step != 0);
        EXPECT_EQ(form.TextBox(1).hasFocus(), c.boxFocused);
        if (*c.step) {
            // Held, the real timer steps again after its delay.
            ASSERT_TRUE(QTest::qWaitFor([&] { return steps() >= 2; }, 2000));
            EXPECT_EQ(device->log.filter("StepControl").last(), expected);
        }
        mouseAt(QEvent::MouseButtonRelease, upDown, c.button, {120, c.y});
        EXPECT_FALSE(form.Timer().enabled());
        // Counted after the release; any further step during the wait would come from a timer that
        // went on running.
        const int stopped = steps();
        QTest::qWait(200);
        EXPECT_EQ(steps(), stopped) << "the release stops the repeat";
        closeDialog();
        createLibraries();
    }
}

TEST_F(Rev2Dialog, AHeldArrowKeyStepsThroughTheTimerUntilItsKeyUp)
{
    frmMain_Form &form = shownForKeys();
    QWidget *box = form.TextBox(0).widget();
    // Shift is not looked at.
    QTest::keyPress(box, Qt::Key_Down, Qt::ShiftModifier);
    // The key-down itself steps once, from 50 to 49, before the timer has fired.
    EXPECT_EQ(form.TextBox(0).text(), "49");
    EXPECT_TRUE(form.Timer().enabled());
    EXPECT_EQ(form.Timer().interval(), 500);

    // The keyboard's own repeat: every key-down steps and restarts the delay.
    QTest::qWait(300);
    QTest::keyPress(box, Qt::Key_Down, Qt::NoModifier, -1);
    EXPECT_EQ(steps(), 2);
    // By now 650 ms have passed since the first key-down but just 350 since the second. With the
    // 500 ms delay, a timer that had not been restarted would already have stepped.
    QTest::qWait(350);
    EXPECT_EQ(steps(), 2) << "the delay started again at the second key-down";
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps() >= 4; }, 1000)) << "then the timer steps";

    QTest::keyRelease(box, Qt::Key_Down);
    EXPECT_FALSE(form.Timer().enabled());
    const int stopped = steps();
    QTest::qWait(400);
    EXPECT_EQ(steps(), stopped);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Rev2Dialog, AKeyUpThatGoesAstrayNeverStepsAFieldToItsBound)
{
    // Made once for the whole test; one case loads it by showing it, and it is unloaded at the end
    // of each pass.
    forms::Form other("frmOther", [](forms::Form &f) { f.move(0, 0, 3000, 2000); });
    struct Case {
        const char *name;
        std::function<void(frmMain_Form &)> interrupt;
    };
    const Case cases[] = {
        {"a click moves the focus", [](frmMain_Form &f) { QTest::mouseClick(f.TextBox(1).widget(), Qt::LeftButton); }},
        {"another window is activated", [&](frmMain_Form &) {
             other.show();
             QApplication::setActiveWindow(other.window());
         }},
        {"a message box opens", [](frmMain_Form &) { forms::msgBox("Interface not present"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmMain_Form &form = shownForKeys();
        QTest::keyPress(form.TextBox(0).widget(), Qt::Key_Up);
        // The timer must have stepped at least once after the key-down, so that the interruption
        // meets a running repeat.
        ASSERT_TRUE(QTest::qWaitFor([&] { return steps() >= 2; }, 1000));
        c.interrupt(form);
        // Counted after the interruption. The key is never released in this test, and the wait of
        // 700 ms is longer than the delay of 500, so a repeat left running would show up.
        const int stopped = steps();
        QTest::qWait(700);
        EXPECT_EQ(steps(), stopped);
        EXPECT_FALSE(form.Timer().enabled());
        // Each step up adds 1 to the starting 50, so the record agrees with the number of steps
        // logged and has not run on towards 100.
        EXPECT_EQ(device->record.Level, 50 + stopped);
        other.unload();
        closeDialog();
        createLibraries();
        device->record = {};
        dialogs->clear();
    }
}

TEST_F(Rev2Shell, DeviceCodeCanSetTheInformationWindowBeforeItIsFirstShown)
{
    // Opened first, so that the session has a device name for the information window to show.
    openActuator();
    frmMain_Form &form = display();
    frmLonWorksInfo_Form &info = form.lonWorksInfo();
    // Asking the dialog for the window does not load it; the setTag that follows does.
    EXPECT_FALSE(info.isLoaded());
    info.setTag("dressed"); // touching it loads it, with the names of the session
    EXPECT_EQ(info.ctl<forms::TextBox>("txtAppDevice").text(), "Dev1");

    form.ActiveBar().ToolClick(form.ActiveBar().tool("MenuHelp", "LonInfo"));
    // The menu shows the very object that was set up before. A newly made window would have lost
    // the tag.
    EXPECT_EQ(form.informationWindow(), &info);
    EXPECT_TRUE(info.visible());
    EXPECT_EQ(info.caption(), "Lonworks®-Info");
}

} // namespace
} // namespace fwtest
