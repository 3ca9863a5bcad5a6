/*
 * Drives the light-controller dialog on the demo device. display() fills the controls from the
 * device; a test then edits boxes, clicks controls or calls hooks() directly, and compares the
 * controls, the record in CpMirrorVar(), the raw device bytes and the messages shown. Scripted
 * answers must be queued before the action that asks for them. Where a test must prove that
 * something was or was not sent, it notes the length of the server log first and looks at the
 * entries added after that.
 */
#include "DialogFixture.h"

#include "CpTransfer.h"
#include "ValueBoxes.h"

#include "M_PlugIn.h"
#include "RealErrorManager.h"

#include "forms/Forms.h"
#include "forms/MenuBar.h"
#include "forms/ProgressBar.h"
#include "forms/TabStrip.h"

#include <QtTest/QTest>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace arvoldtest;

namespace {
// Colours are 32-bit values with red in the lowest byte, so 255 is pure red. The high bit marks a
// system colour index, which makes the other two negative as int32_t and therefore in need of the
// cast.
constexpr int32_t kRed = 255, kButtonFace = int32_t(0x8000000F), kWindowBackground = int32_t(0x80000005);

void click(forms::Control &control) { QTest::mouseClick(control.widget(), Qt::LeftButton); }
} // namespace

TEST_F(DialogFixture, DisplayShowsTheDeviceValues)
{
    frmMain_Form &form = display();
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(form.caption(), "Controller / LightController");
    // Boxes show display units, not always the raw field: box 2 shows Heartbeat in minutes at 600
    // per minute, so the device's 600 appears as 1.
    struct Case {
        int16_t box;
        const char *text;
    } cases[] = {{0, "100"}, {1, "-10"}, {2, "1"}, {4, "15"}, {8, "200"}, {12, "1000"}, {13, "500"},
                 {14, "100"}, {17, "25"}, {18, "30"}, {22, "40"}, {25, "60"}, {26, "N.C."}};
    for (const Case &c : cases)
        EXPECT_EQ(box(c.box).text(), c.text) << c.box;
    EXPECT_EQ(check(0).value(), 0); // 1 is off
    EXPECT_EQ(check(14).value(), 1);
    EXPECT_EQ(check(16).value(), 0);
    EXPECT_TRUE(option(1).value());
    EXPECT_TRUE(option(3).value());
    EXPECT_TRUE(option(8).value());
    EXPECT_TRUE(option(9).value());
    EXPECT_FALSE(form.changedFlag());
    EXPECT_FALSE(form.CommandButton(2).enabled());
    EXPECT_EQ(CpMirrorVar()[SlaveOffSet], -10);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(splash->calls.last(), "QorSplashHide");
    EXPECT_EQ(frmMain().control("fraAdvancedGeneral").visible(), false);
}

TEST_F(DialogFixture, DisplayWithoutAFoundDeviceKeepsTheCaption)
{
    plugIn().gDeviceFound = VbFalse;
    // Set by hand so that a kept caption can be told from one built from the device and block
    // names.
    frmMain().setCaption("Light Controller");
    EXPECT_EQ(display().caption(), "Light Controller");
}

TEST_F(DialogFixture, LampFeedbackShowsStateAndLevelWithoutChangingParameters)
{
    display();
    const int64_t nvId = lampNvId();
    // The first raw byte is the level in half percent: 0xC8 is 200 and shows 100.0, 0x01 shows
    // 0.5, 0x10 is 16 and shows 8.0. The second byte is the state, where 1 shows On while 0 and
    // 0xFF show Off. The order of the rows matters: the last one would read On and 50.0 if it were
    // handled, and instead keeps the texts of the row before it.
    struct Case {
        QByteArray raw;
        int32_t tag;
        const char *state, *level;
    } cases[] = {
        {QByteArray("\xC8\x01", 2), 1000, "On", "100.0"},
        {QByteArray("\x01\x00", 2), 1000, "Off", "0.5"},
        {QByteArray("\x10\xFF", 2), 1000, "Off", "8.0"},
        {QByteArray("\x64\x01", 2), 999, "Off", "8.0"}, // another tag changes nothing
    };
    for (const Case &c : cases) {
        model->setNvRaw(nvId, c.raw, "test");
        lampUpdate(c.tag);
        EXPECT_EQ(box(kLampStateBox).text(), c.state) << c.raw.toHex().toStdString();
        EXPECT_EQ(box(kLampLevelBox).text(), c.level) << c.raw.toHex().toStdString();
    }
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_FALSE(frmMain().CommandButton(2).enabled());
}

TEST_F(DialogFixture, LampUpdatesFromAnotherProcessReachTheOperationPage)
{
    display();
    const int64_t nvId = lampNvId();
    model->setNvRaw(nvId, QByteArray("\x96\x01", 2), "another process");
    QDeadlineTimer deadline(5000);
    // Nothing here calls lampUpdate; the change has to arrive through the event loop, so events
    // are pumped until the text changes or five seconds have passed. The level byte 0x96 is 150
    // half percents, hence 75.0.
    while (box(kLampStateBox).text() != "On" && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(box(kLampStateBox).text(), "On");
    EXPECT_EQ(box(kLampLevelBox).text(), "75.0");
    EXPECT_FALSE(frmMain().changedFlag());
}

TEST_F(DialogFixture, SendWritesTheCpsWithTheModePropertySetAroundTheWrites)
{
    display();
    // A mode of 3 differs from the 1 that is set during the writes, so the log can show that the
    // former value is put back and not a fixed one.
    plugIn().gSystem->put(5, Variant(int16_t(3)));
    box(0).setText("50");
    EXPECT_TRUE(frmMain().changedFlag());
    const qsizetype from = serverLog().size();
    const int64_t journalFrom = model->journalRows().back().id;
    hooks().WriteParameters();

    EXPECT_EQ(deviceRaw("DefaultOn"), QByteArray("\x00\x32", 2));
    const QStringList log = serverLog(from);
    const qsizetype modeOn = log.indexOf("system.5 put 1");
    const qsizetype modeBack = log.lastIndexOf("system.5 put 3");
    ASSERT_GE(modeOn, 0);
    ASSERT_GT(modeBack, modeOn);
    // Scalars are written with a put on property 5 and array elements with call 16; both kinds
    // must lie between switching the mode on and restoring it.
    for (qsizetype i = 0; i < log.size(); ++i)
        if (log[i].startsWith("cp.5 put") || log[i].startsWith("cp.16 call")) {
            EXPECT_TRUE(i > modeOn && i < modeBack) << log[i].toStdString();
        }
    EXPECT_EQ(plugIn().gSystem->get(5).toInt16(), 3);
    // Every CP was written once, the whole record.
    int writes = 0;
    for (const auto &row : model->journalRows(journalFrom))
        writes += row.kind == "cp-write";
    // The sum is 44 although just DefaultOn was edited: a send writes the complete table, not the
    // differences.
    EXPECT_EQ(writes, 23 + 1 + 4 * 4 + 4); // scalars, fade-off timer, array elements, manual tail
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_FALSE(frmMain().CommandButton(2).enabled());
    EXPECT_TRUE(frmMain().enabled());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(DialogFixture, SendRefusesInvalidValuesAndTouchesNothing)
{
    display();
    // The flag is stored inverted, so 0 checks the box. The 2 that follows is neither state; it
    // stays in the record, where the check before sending finds it.
    CpMirrorVar()[InvertedOutput] = 0;
    hooks().SetGeneralControls();
    CpMirrorVar()[InvertedOutput] = 2; // checked before: the box stays checked
    hooks().SetGeneralControls();
    EXPECT_EQ(check(1).value(), 1);
    EXPECT_EQ(CpMirrorVar()[InvertedOutput], 2);
    const qsizetype from = serverLog().size();
    hooks().WriteParameters();
    EXPECT_EQ(messages(), QStringList{"One or more values read are out of range !||Please check the red marked values."});
    EXPECT_EQ(check(1).foreColor(), kRed);
    // The refusal has to come before the mode property is touched, so the log may show neither a
    // system.5 entry nor any access to a CP.
    for (const QString &l : serverLog(from))
        EXPECT_FALSE(l.startsWith("system.5") || l.startsWith("cp.")) << l.toStdString();
    check(1).setValue(0); // the user's click repairs the field
    EXPECT_EQ(CpMirrorVar()[InvertedOutput], 1);
}

TEST_F(DialogFixture, DaylightSwitchFlagsOutOfRangeAreMarkedAndNotSent)
{
    const QString outOfRange = "One or more values read are out of range !||Please check the red marked values.";
    // Starting from 0 gives checked boxes. The 2 read afterwards then leaves them checked and
    // remains in the record, where validation can find it.
    setDeviceRaw("DaylightSwitchOnEnabled", QByteArray("\x00", 1));
    setDeviceRaw("DaylightSwitchOffEnabled", QByteArray("\x00", 1));
    frmMain_Form &form = display(); // both boxes checked
    setDeviceRaw("DaylightSwitchOnEnabled", QByteArray("\x02", 1));
    setDeviceRaw("DaylightSwitchOffEnabled", QByteArray("\x02", 1));
    form.ActiveBar().ToolClick(form.ActiveBar().tool("MenuParameters", "ReadParameters"));
    EXPECT_EQ(CpMirrorVar()[DaylightSwitchOnEnabled], 2) << "the checked box keeps the field";
    EXPECT_EQ(messages(), QStringList{outOfRange});
    EXPECT_EQ(check(2).foreColor(), kRed);
    EXPECT_EQ(check(3).foreColor(), kRed);

    box(0).setText("50"); // an edit: Apply is enabled
    // Drops the message from the menu read, so the list compared below holds what Apply itself
    // shows.
    dialogs->clear();
    const qsizetype from = serverLog().size();
    click(form.CommandButton(2));
    EXPECT_EQ(messages(), QStringList{outOfRange});
    for (const QString &l : serverLog(from))
        EXPECT_FALSE(l.startsWith("cp.")) << l.toStdString();
    EXPECT_EQ(deviceRaw("DaylightSwitchOnEnabled"), QByteArray("\x02", 1));
}

TEST_F(DialogFixture, ACpWhoseWriteAndReadBackFailIsNamedAndStaysAnEdit)
{
    // Used here in place of the fixture's recorded answers, so that the number of errors the user
    // would have to answer can be counted. The failed put adds none, as writes return their
    // failures to the caller.
    RealErrorManager errors("Arvold.LOG");
    display();
    box(4).setText("7"); // the device holds 15
    const int64_t cp = deviceCp("OccupancyDelayTimer").id;
    model->addFault(lns::FaultRow{0, "cp", cp, "5", "put", 70, 1});
    model->addFault(lns::FaultRow{0, "cp", cp, "5", "get", 70, 1});
    click(frmMain().CommandButton(2)); // Apply

    EXPECT_EQ(errors.user.answered(), QStringList{"70"}) << "the read-back's failure, reported once";
    EXPECT_EQ(deviceRaw("OccupancyDelayTimer"), QByteArray("\x00\x0F", 2));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("Some Parameters could not be sent to LightController :||OccupancyDelayTimer||"))
        << messages()[0].toStdString();
    // The failed read-back leaves the field and the box at 7. The edit therefore stays pending and
    // Apply stays enabled for another try.
    EXPECT_EQ(box(4).text(), "7");
    EXPECT_TRUE(frmMain().changedFlag()) << "what the dialog shows is not on the device";
    EXPECT_TRUE(frmMain().CommandButton(2).enabled());
}

TEST_F(DialogFixture, SendNamesTheCpsThatWereNotWritten)
{
    display();
    box(0).setText("50");
    model->addFault(lns::FaultRow{0, "cp", deviceCp("DefaultOn").id, "5", "put", 70, 1});
    hooks().WriteParameters();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains("DefaultOn")) << messages()[0].toStdString();
    // Here the read-back works, unlike in the test before, so the refused 50 is replaced by the
    // 100 still on the device.
    EXPECT_EQ(box(0).text(), "100"); // the device's value is shown
}

TEST_F(DialogFixture, RetrieveAfterAnEditAsksFirst)
{
    display();
    box(4).setText("7");
    // With No the read must not start: the edited 7 and the changed flag both stay. Yes below
    // brings back the device's 15 and clears the flag.
    dialogs->answer(forms::MsgBoxResult::No);
    hooks().ReadParameters();
    EXPECT_EQ(messages(), QStringList{"Parameters have been changed !||Do you want to retrieve Parameters from LightController ?"});
    EXPECT_EQ(CpMirrorVar()[OccupancyDelayTimer], 7);
    EXPECT_TRUE(frmMain().changedFlag());

    dialogs->answer(forms::MsgBoxResult::Yes);
    hooks().ReadParameters();
    EXPECT_EQ(CpMirrorVar()[OccupancyDelayTimer], 15);
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_EQ(journalKinds("call-38"), QStringList{"1"});
}

TEST_F(DialogFixture, LeavingABoxClampsWithTheRangeMessage)
{
    display();
    // Typing stores the value as it is and marks it red; clamping waits until the box is left. So
    // 150 is in the record first, and TextBox_LostFocus turns it into the upper limit of 100.
    box(0).setText("150");
    EXPECT_EQ(box(0).foreColor(), kRed);
    EXPECT_EQ(CpMirrorVar()[DefaultOn], 150);
    hooks().TextBox_LostFocus(0);
    EXPECT_EQ(messages().last(), "The value 150 % is too high. The valid range is from 0 up to 100 %.||Default On is set to 100 %.");
    EXPECT_EQ(box(0).text(), "100");
    EXPECT_EQ(CpMirrorVar()[DefaultOn], 100);

    // Five minutes at 600 per minute are stored as 3000.
    box(2).setText("5");
    EXPECT_EQ(CpMirrorVar()[Heartbeat], 3000);
}

TEST_F(DialogFixture, LuxLevelsBoundEachOther)
{
    display();
    // Box 12 holds the maximum installed level and box 13 the maintained level, and neither may
    // cross the other. Setting the text does not clamp, so both can be brought to 300 first.
    // Leaving box 12 at 200 lifts it to the maintained 300, and leaving box 13 at 400 lowers it to
    // the maximum of 300.
    box(12).setText("300");
    box(13).setText("300");
    box(12).setText("200");
    hooks().TextBox_LostFocus(12);
    EXPECT_TRUE(messages().last().startsWith("Max Installed Lux Level has to be equal or greater than Maintained Lux Level.||The value 200 Lux is too low."))
        << messages().last().toStdString();
    EXPECT_EQ(box(12).text(), "300");
    box(13).setText("400");
    hooks().TextBox_LostFocus(13);
    EXPECT_TRUE(messages().last().contains("The value 400 Lux is too high. The valid range is from 0 up to 300 Lux."));
    EXPECT_EQ(box(13).text(), "300");
}

TEST_F(DialogFixture, SteppingStopsAtTheTopAndSkipsDisabledBoxes)
{
    display();
    // Each start text is the upper limit of its box, so a step up must leave it unchanged. Box 3
    // at 20 is the counter-example that does move.
    struct Case {
        int16_t box;
        const char *start;
    } cases[] = {{0, "100"}, {1, "100"}, {2, "60"}};
    for (const Case &c : cases) {
        box(c.box).setText(c.start);
        hooks().StepControl(c.box, VbTrue);
        EXPECT_EQ(box(c.box).text(), c.start) << c.box;
    }
    box(3).setText("20");
    hooks().StepControl(3, VbTrue);
    EXPECT_EQ(box(3).text(), "21");
    // Asserted because an enabled box would make the unchanged text below prove nothing about
    // skipping.
    ASSERT_FALSE(box(16).enabled()); // clock preset 3 is not used
    const QString before = box(16).text();
    hooks().StepControl(16, VbTrue);
    EXPECT_EQ(box(16).text(), before);
    hooks().StepControl(-1, VbTrue); // no box: nothing
}

TEST_F(DialogFixture, KeysAreFilteredUnlessCtrlIsHeld)
{
    display();
    // An expected 0 means the key is swallowed. Box 0 takes digits but no minus sign, box 1 also
    // takes the minus because its values can be negative, and box 26 holds free text such as
    // "N.C.".
    struct Case {
        int16_t box;
        char key;
        int16_t shift;
        int16_t expected;
    } cases[] = {{0, 'a', 0, 0}, {25, 'x', 0, 0}, {0, '5', 0, '5'}, {0, '-', 0, 0}, {1, '-', 0, '-'}, {0, 'a', 2, 'a'}, {26, 'a', 0, 'a'}};
    for (const Case &c : cases) {
        int16_t code = 17, shift = c.shift;
        // TextBox_KeyPress receives no shift state and relies on what KeyDown noted last. Code 17
        // is the Ctrl key and shift value 2 the Ctrl mask. Calling it for each case also releases
        // the Ctrl held in the case before.
        frmMain().KeyDown(code, shift);
        int16_t key = c.key;
        hooks().TextBox_KeyPress(c.box, key);
        EXPECT_EQ(key, c.expected) << c.box << " " << c.key << " shift " << c.shift;
    }
}

TEST_F(DialogFixture, FillingFollowsTheRecord)
{
    display();
    CpMirrorRecord &r = CpMirrorVar();
    // Heartbeat: whole minutes; a changed box writes the rounded value back.
    r[Heartbeat] = 9000;
    // 9000 / 600 is exactly 15. The next value, 1000 / 600, is about 1.67 and rounds to 2 minutes,
    // which goes back into the record as 2 * 600 = 1200.
    hooks().SetGeneralControls();
    EXPECT_EQ(box(2).text(), "15");
    r[Heartbeat] = 1000;
    hooks().SetGeneralControls();
    EXPECT_EQ(box(2).text(), "2");
    EXPECT_EQ(r[Heartbeat], 1200);

    // No selector flag at 0: the group keeps its selection; all at 0: normal operation.
    r[OccupancyManualAlwaysEnabled] = r[OccupancyManualEnabledDisabledByClock] = r[OccupancyManualOnOffByClock] = 1;
    hooks().SetGeneralControls();
    EXPECT_TRUE(option(3).value());
    // Moves the selection away first; otherwise option 3 would still be selected from before and
    // the fallback could not be seen.
    option(5).setValue(true);
    r[OccupancyManualAlwaysEnabled] = r[OccupancyManualEnabledDisabledByClock] = r[OccupancyManualOnOffByClock] = 0;
    hooks().SetGeneralControls();
    EXPECT_TRUE(option(3).value());
    // Falling back also tidies the record: of the three flags, just the one for the selected mode
    // stays at 0.
    EXPECT_EQ(r[OccupancyManualAlwaysEnabled], 0);
    EXPECT_EQ(r[OccupancyManualEnabledDisabledByClock], 1);
    EXPECT_EQ(r[OccupancyManualOnOffByClock], 1);

    // The daylight application decides what can be set.
    struct Case {
        int32_t app;
        bool checks, box12, box13;
    } cases[] = {{0, false, false, false}, {1, true, true, false}, {2, true, true, true}};
    // Application 0 leaves nothing to set, 1 opens the switch settings and the maximum level, and
    // 2 adds the maintained level in box 13.
    for (const Case &c : cases) {
        r[DaylightAppSelect] = c.app;
        hooks().SetGeneralControls();
        EXPECT_EQ(check(2).enabled(), c.checks) << c.app;
        EXPECT_EQ(check(3).enabled(), c.checks) << c.app;
        EXPECT_EQ(box(12).enabled(), c.box12) << c.app;
        EXPECT_EQ(box(13).enabled(), c.box13) << c.app;
        EXPECT_EQ(box(8).enabled(), c.checks) << c.app; // switch-on is checked
    }

    // An unused preset: unchecked, its level disabled on the button face.
    EXPECT_EQ(check(17).value(), 0);
    EXPECT_FALSE(box(17).enabled());
    EXPECT_EQ(box(17).backColor(), kButtonFace);
    EXPECT_EQ(box(14).backColor(), kWindowBackground);
    // Filling the controls from the record must not count as a user edit, even though it rewrote
    // Heartbeat and the mode flags on the way.
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_FALSE(frmMain().CommandButton(2).enabled());
}

TEST_F(DialogFixture, GroupValuesOutOfRangeAreReported)
{
    display();
    // The group has options for 0 to 2, so 3 matches none of them: the selection stays at option
    // 1, the record keeps the 3 and the check marks the whole group. Picking option 2 stores 2 and
    // removes the red.
    CpMirrorVar()[OccupancyAppSelect] = 3;
    hooks().SetGeneralControls();
    EXPECT_EQ(messages(), QStringList{"Error : OccAppSelect..."});
    EXPECT_TRUE(option(1).value());
    EXPECT_FALSE(hooks().CheckValues().isTrue());
    for (int16_t i : {0, 1, 2})
        EXPECT_EQ(option(i).foreColor(), kRed) << i;
    option(2).setValue(true);
    EXPECT_EQ(option(0).foreColor(), 0);
    EXPECT_EQ(CpMirrorVar()[OccupancyAppSelect], 2);
}

TEST_F(DialogFixture, ParameterFileRoundTripsTheRecord)
{
    display();
    // No text is typed for this field, so its return after loading shows that the file carries the
    // whole record and not just what the boxes hold.
    CpMirrorVar()[Reserved] = 4711;
    box(0).setText("42");
    const CpMirrorRecord saved = CpMirrorVar();
    const QString file = QDir(programFolder).filePath("light.dat");
    dialogs->answerFile(file);
    frmMain().SaveParameters();
    // Pins the size of the written file, so a field added, dropped or resized in its layout shows
    // up here.
    EXPECT_EQ(QFileInfo(file).size(), 379);

    CpMirrorVar()[Reserved] = 0;
    box(0).setText("7");
    dialogs->answer(forms::MsgBoxResult::Yes); // load over the edit
    dialogs->answerFile(file);
    frmMain().LoadParameters();
    EXPECT_EQ(CpMirrorVar(), saved);
    EXPECT_EQ(box(0).text(), "42");
    // Loading changes the dialog but not the device, so the loaded values count as unsent edits.
    EXPECT_TRUE(frmMain().changedFlag());
}

TEST_F(DialogFixture, ASendLeftThroughTheErrorManagerLeavesTheDialogUsable)
{
    display();
    box(0).setText("50");
    model->addFault(lns::FaultRow{0, "system", 0, "5", "put", 70, 1}); // the mode property is refused
    answer = 2;
    hooks().WriteParameters();
    EXPECT_EQ(reported, std::vector<int32_t>{70});
    // Leaving the send early must still undo its busy state: form usable, normal pointer, progress
    // bar hidden. The fault hits the mode property, which is put before the first CP, so the
    // device keeps its 100.
    EXPECT_TRUE(frmMain().enabled());
    EXPECT_EQ(frmMain().mousePointer(), 0);
    EXPECT_FALSE(frmMain().ProgressBar().visible());
    EXPECT_EQ(deviceRaw("DefaultOn"), QByteArray("\x00\x64", 2)); // nothing was sent
    EXPECT_TRUE(frmMain().changedFlag());
}

TEST_F(DialogFixture, ADeviceValueWiderThanItsBoxShowsWholeInRedAndIsNeverSent)
{
    setDeviceRaw("OccupancyDelayTimer", QByteArray("\x00\x78", 2)); // 120 minutes; valid 0 to 60
    frmMain_Form &form = display();
    EXPECT_EQ(box(4).text(), "120");
    EXPECT_EQ(box(4).foreColor(), kRed);
    EXPECT_EQ(CpMirrorVar()[OccupancyDelayTimer], 120);
    const QString outOfRange = "One or more values read are out of range !||Please check the red marked values.";
    // The message does not come from display() itself but once events run, hence the wait. It must
    // be in the list before Apply adds a second one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages().isEmpty(); }, 3000)) << "the first paint checks";
    EXPECT_EQ(messages(), QStringList{outOfRange});

    // An unrelated edit, typed, then Apply: refused, nothing reaches the device.
    QApplication::setActiveWindow(form.window());
    auto *general = box(0).widget();
    QTest::mouseClick(general, Qt::LeftButton);
    // Ctrl+A selects the old "100", so the typed 50 replaces it instead of being added to it. Real
    // mouse and key events are used to run the same path as a user's input.
    QTest::keyClick(general, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(general, "50");
    EXPECT_EQ(box(0).text(), "50");
    const qsizetype from = serverLog().size();
    QTest::mouseClick(form.CommandButton(2).widget(), Qt::LeftButton);
    EXPECT_EQ(messages(), (QStringList{outOfRange, outOfRange}));
    for (const QString &l : serverLog(from))
        EXPECT_FALSE(l.startsWith("cp.")) << l.toStdString();
    EXPECT_EQ(deviceRaw("OccupancyDelayTimer"), QByteArray("\x00\x78", 2));
    EXPECT_EQ(box(4).text(), "120");
}

TEST_F(DialogFixture, TheLiveLampValuesInTheirDisabledFrameDrawInTheirOwnColours)
{
    frmMain_Form &form = display();
    form.tbs().select(6);
    model->setNvRaw(lampNvId(), QByteArray("\xC8\x01", 2), "test");
    lampUpdate(1000);
    ASSERT_EQ(box(kLampStateBox).text(), "On");
    forms::Control &frame = form.control("fraLamp");
    // Guards the comparison: the first pictures must come from a disabled frame, or two enabled
    // states would be compared and greyed text would go unnoticed.
    ASSERT_FALSE(frame.enabled());
    const QImage state = box(kLampStateBox).widget()->grab().toImage();
    const QImage level = box(kLampLevelBox).widget()->grab().toImage();
    // The values are live output, so enabling the frame must not change a single pixel of either
    // box.
    frame.setEnabled(true);
    EXPECT_EQ(box(kLampStateBox).widget()->grab().toImage(), state);
    EXPECT_EQ(box(kLampLevelBox).widget()->grab().toImage(), level);
    frame.setEnabled(false);
}

// On an X display as well (the X run of these tests): Left and Top are where the dialog stands.
TEST_F(DialogFixture, TheDialogStartsCentredOnTheScreen)
{
    frmMain_Form &form = display();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window()));
    QTest::qWait(50);
    EXPECT_EQ(form.width(), 4500);
    // Half of the free space, with any fraction cut off: a screen 15361 wide would give (15361 -
    // 4500) / 2 = 5430.5 and a left edge of 5430.
    EXPECT_EQ(form.left(), float(int((forms::Screen::width() - form.width()) / 2)));
    EXPECT_EQ(form.top(), float(int((forms::Screen::height() - form.height()) / 2)));
}
