/*
 * Drives the dialog's controls and hooks on the demo device and compares what the boxes show, what
 * the record holds and what reaches the device. Tests set raw device values before opening the
 * dialog when the first fill matters, and afterwards when a later read or update does. Typed text
 * goes into the record at once, leaving a box clamps it, and a send writes the record to the CPs.
 * Messages, journal rows and injected faults serve to observe refusals and failures.
 */
#include "CordaneFixture.h"

#include "Choices.h"

#include "TransferSupport.h"
#include "ValueEntry.h"

#include "forms/Frame.h"
#include "forms/UpDown.h"

#include <QApplication>
#include <QFile>
#include <QtTest/QTest>

using namespace cordanetest;

TEST_F(DialogFixture, OpensFilledAndUnchanged)
{
    display();
    struct Case {
        int16_t box;
        const char *text;
    } cases[] = {{0, "100"}, {1, "5"}, {2, "15"}, {3, "5"}, {4, "30"}, {5, "200"}, {9, "1000"}, {10, "500"}, {11, "-10"}, {12, "100"}, {15, "25"}, {16, "N.C."}};
    for (const Case &c : cases)
        EXPECT_EQ(box(c.box).text(), c.text) << c.box;
    EXPECT_TRUE(option(2).value());
    EXPECT_TRUE(option(1).value());
    // Filling sets the text of the boxes just as typing does, so this proves that a fill is not
    // taken for an edit.
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_FALSE(frmMain().CommandButton(2).enabled());
    // The box is filled with 500 like the others even though it stays hidden.
    EXPECT_FALSE(box(kMaintainedLuxBox).visible());
    EXPECT_FALSE(frmMain().control("fraAdvancedGeneral").visible());
    EXPECT_TRUE(messages().isEmpty());
}

// With QOR_SCREENSHOT_DIR set, each page's picture is written there (the README's screenshots).
TEST_F(DialogFixture, EachTabShowsItsPageAndTheFirstTwoHaveAdvancedRows)
{
    // The demo device's own values, the lamp on at 50.5 %.
    plugintest::setDeviceCps(*model, deviceId, plugintest::readDeviceDescription(QStringLiteral(CORDANE_SOURCE_DIR "/demo/device.conf")));
    display();
    // The first byte counts half percents, so 65 hex, 101, is 50.5 %; the second byte 1 means on.
    model->setNvRaw(lampNvId(), QByteArray("\x65\x01", 2), "test");
    lampUpdate(1000);
    // The expected flags follow the order of the page names: general and occupancy have advanced
    // rows, the other three do not.
    EXPECT_EQ(showEachPage({"general", "occupancy", "daylight", "clock", "operation"}),
              (std::vector<bool>{true, true, false, false, false}));
}

// 35999 and 36001 divided by 600 both round to 60 minutes, and the fill stores 60 times 600 back.
// Without that, 36001 would lie above the record's maximum of 36000 and the check would refuse a
// value the box shows as valid.
TEST_F(DialogFixture, HeartbeatIsShownInWholeMinutesAndStoredSoEveryFill)
{
    display();
    for (const char *raw : {"\x8C\x9F", "\x8C\xA1"}) { // 35999, 36001
        setDeviceRaw("Heartbeat", QByteArray(raw, 2));
        // The second fill reads the same raw value again and must end at the same result, with no
        // drift.
        for (int fill = 0; fill < 2; ++fill) {
            hooks().ReadParameters();
            EXPECT_EQ(box(1).text(), "60");
            EXPECT_EQ(CpMirrorVar()[Heartbeat], 36000);
        }
    }
    EXPECT_TRUE(hooks().CheckValues().isTrue());
    EXPECT_TRUE(messages().isEmpty());
}

// Each case goes through two stages: typing only colours the text, and leaving the box sets the
// bound, reports it and takes the colour away. Boxes 2 and 3 are reported as Delay Timer and
// Standby Timer, although their fields are the hold and the delay timer.
TEST_F(DialogFixture, LeavingABoxOutOfRangeSetsTheBoundWithItsMessage)
{
    display();
    struct Case {
        int16_t box;
        const char *typed;
        const char *shown;
        const char *message;
    } cases[] = {
        {0, "150", "100", "The value 150 % is too high. The valid range is from 0 up to 100 %.||Default On is set to 100 %."},
        {11, "-150", "-100", "The value -150 % is too low. The valid range is from -100 up to 100 %.||Slave Offset is set to -100 %."},
        {2, "75", "60", "The value 75 min is too high. The valid range is from 0 up to 60 min.||Delay Timer is set to 60 min."},
        {3, "75", "60", "The value 75 min is too high. The valid range is from 0 up to 60 min.||Standby Timer is set to 60 min."},
        {5, "3300", "3200", "The value 3300 % is too high. The valid range is from 0 up to 3200 %.||Switch On Level is set to 3200 %."},
        {9, "2000", "1500", "The value 2000 Lux is too high. The valid range is from 0 up to 1500 Lux.||Max Installed Lux Level is set to 1500 Lux."},
    };
    for (const Case &c : cases) {
        // Drops the previous case's message, so that the comparison sees this one alone.
        dialogs->clear();
        box(c.box).setText(c.typed);
        EXPECT_EQ(box(c.box).foreColor(), kRed) << c.box;
        // Calls the hook directly, so the test does not depend on which window has the focus.
        hooks().TextBox_LostFocus(c.box);
        EXPECT_EQ(box(c.box).text(), c.shown);
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(box(c.box).foreColor(), kWindowText);
    }
    // The clamp reaches the record too: it holds the bound 60, not the 75 typed before.
    EXPECT_EQ(CpMirrorVar()[OccupancyHoldTimer], 60);
    EXPECT_TRUE(frmMain().changedFlag());
}

// The hook gets the key by reference and sets it to 0 to swallow it; a digit passes through
// unchanged in each box tried.
TEST_F(DialogFixture, OnlyTheSlaveOffsetTakesAMinus)
{
    display();
    for (int16_t i : {0, 1, 11, 12}) {
        int16_t key = '-';
        hooks().TextBox_KeyPress(i, key);
        EXPECT_EQ(key, i == 11 ? '-' : 0) << i;
        key = '7';
        hooks().TextBox_KeyPress(i, key);
        EXPECT_EQ(key, '7');
    }
}

TEST_F(DialogFixture, TheDeviceValuesOutOfRangeAreMarkedUnderTheirBoxesNames)
{
    // 3D hex is 61, one above the limit of 60. It is set before the dialog opens, so the first
    // fill already reads it.
    setDeviceRaw("OccupancyHoldTimer", QByteArray("\x00\x3D", 2));
    setDeviceRaw("DaylightMaxLuxLevel", QByteArray("\x05\xDD", 2)); // 1501
    display();
    EXPECT_FALSE(hooks().CheckValues().isTrue());
    EXPECT_EQ(box(2).foreColor(), kRed);  // "Delay Timer" shows the hold timer
    // Box 3 shows the delay timer, which is still in range, so only the box that holds the bad
    // field may turn red.
    EXPECT_NE(box(3).foreColor(), kRed);
    EXPECT_EQ(box(9).foreColor(), kRed);
    EXPECT_EQ(messages().last(), "One or more values read are out of range !||Please check the red marked values.");
    // Send refuses and writes nothing.
    const int64_t from = lastJournalId();
    hooks().WriteParameters();
    EXPECT_TRUE(journal("cp-write", from).isEmpty());
}

// The flags are written straight into the record. One bad occupancy flag marks both of its option
// buttons, since the two show the same field, while a bad preset flag marks just its own check
// box: preset 1 is box 13, and box 12 stays as it was.
TEST_F(DialogFixture, InvalidFlagsMarkTheirControls)
{
    display();
    CpMirrorVar()[OccupancyManualAlwaysEnabled] = 2;
    CpMirrorVar()[sceneInactive(1)] = 5;
    EXPECT_FALSE(hooks().CheckValues().isTrue());
    EXPECT_EQ(option(2).foreColor(), kRed);
    EXPECT_EQ(option(3).foreColor(), kRed);
    EXPECT_EQ(check(13).foreColor(), kRed);
    EXPECT_NE(check(12).foreColor(), kRed);
}

TEST_F(DialogFixture, StepButtonsAndArrowKeysStepInsideTheRangeOnly)
{
    display();
    // The button is 390 twips high, 26 pixels: its middle row (195 twips) is inside the dead band.
    QWidget *spin = frmMain().control("ctrUpDown", 0).widget();
    // At 15 twips a pixel, row 13 is 195 twips and does nothing, row 12 at 180 steps up and row 14
    // at 210 steps down. The last two cases press at a bound, where the value must stay.
    struct Case {
        int y; // pixels
        const char *from;
        const char *to;
    } cases[] = {{13, "50", "50"}, {12, "50", "51"}, {14, "50", "49"}, {2, "100", "100"}, {24, "0", "0"}};
    for (const Case &c : cases) {
        box(0).setText(c.from);
        QTest::mousePress(spin, Qt::LeftButton, {}, QPoint(5, c.y));
        QTest::mouseRelease(spin, Qt::LeftButton, {}, QPoint(5, c.y));
        EXPECT_EQ(box(0).text(), c.to) << c.y << " from " << c.from;
    }
    // One step from 59 gives 60 minutes, which the record holds as 60 times 600.
    box(1).setText("59");
    hooks().StepControl(1, VbTrue);
    EXPECT_EQ(CpMirrorVar()[Heartbeat], 36000);
    // The box that only shows its field takes no step, even when the hook is called for it
    // directly.
    hooks().StepControl(kMaintainedLuxBox, VbTrue);
    EXPECT_EQ(box(kMaintainedLuxBox).text(), "500");
}

TEST_F(DialogFixture, AStepButtonPressLeavesTheFocusWhereItIs)
{
    frmMain_Form &form = display();
    // The focus checks need a window that is exposed and active; without one no box would have the
    // focus.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window()));
    QApplication::setActiveWindow(form.window());
    // The slave offset holds a value out of range: moving the focus away would clamp it.
    box(11).setFocus();
    box(11).setText("-150");
    box(0).setText("50");
    // Stops the test here if the focus is missing, since the later checks would then prove
    // nothing.
    ASSERT_TRUE(box(11).hasFocus());
    QWidget *spin = form.control("ctrUpDown", 0).widget();
    QTest::mousePress(spin, Qt::LeftButton, {}, QPoint(5, 2));
    QTest::mouseRelease(spin, Qt::LeftButton, {}, QPoint(5, 2));
    EXPECT_EQ(box(0).text(), "51");
    EXPECT_TRUE(box(11).hasFocus());
    // The text still out of range shows that no leaving took place: the clamp would have made it
    // -100 and brought up a message.
    EXPECT_EQ(box(11).text(), "-150");
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}

TEST_F(DialogFixture, TheDaylightModeAndThePresetFlagsDriveTheBoxes)
{
    // 01 F4 hex is 500, any such value standing for the regulation mode rather than for the
    // switching mode's 0.
    setDeviceRaw("DaylightMaintainedLuxLevel", QByteArray("\x01\xF4", 2));
    display();
    // 500 selects regulation, whose click stores 1; it is sent as 1.
    EXPECT_TRUE(option(1).value());
    EXPECT_EQ(CpMirrorVar()[DaylightMaintainedLuxLevel], 1);
    EXPECT_TRUE(box(kMaintainedLuxBox).enabled());

    // Choosing switching stores 0 and disables the lux box, while the switch levels become usable.
    option(0).setValue(true);
    EXPECT_EQ(CpMirrorVar()[DaylightMaintainedLuxLevel], 0);
    EXPECT_FALSE(box(kMaintainedLuxBox).enabled());
    EXPECT_EQ(box(kMaintainedLuxBox).backColor(), kButtonFace);
    EXPECT_TRUE(box(5).enabled());
    // Goes back to regulation before the send, so that the 1 found on the device comes from this
    // click and not from the old 500.
    option(1).setValue(true);
    const int64_t from = lastJournalId();
    hooks().WriteParameters();
    EXPECT_EQ(deviceRaw("DaylightMaintainedLuxLevel"), QByteArray("\x00\x01", 2));
    EXPECT_FALSE(journal("cp-write", from).isEmpty());

    // A preset whose flag is 1: unchecked, its level disabled on the button face.
    CpMirrorVar()[sceneInactive(2)] = 1;
    // The flag was changed in the record alone, so the controls have to be set from it again
    // before they show it.
    hooks().SetGeneralControls();
    EXPECT_EQ(check(14).value(), 0);
    EXPECT_FALSE(check(14).enabled());
    EXPECT_FALSE(box(14).enabled());
    EXPECT_EQ(box(14).backColor(), kButtonFace);
    EXPECT_TRUE(box(15).enabled());
    EXPECT_EQ(box(15).backColor(), kWindow);
}

// The level is the first byte divided by 2, so C8 hex, 200, gives 100.0. Only a second byte of 1
// shows as On in these cases; 0 and FF hex both show Off.
TEST_F(DialogFixture, LampUpdatesShowTheStateAndNeverMarkAnEdit)
{
    display();
    struct Case {
        int32_t tag;
        QByteArray raw;
        const char *state;
        const char *level;
    } cases[] = {
        {1000, QByteArray("\x65\x01", 2), "On", "50.5"},
        {1000, QByteArray("\xC8\x00", 2), "Off", "100.0"},
        {1000, QByteArray("\x00\xFF", 2), "Off", "0.0"},
        {999, QByteArray("\x10\x01", 2), "Off", "0.0"},
    };
    // The order of the cases matters. The last has a foreign tag and must leave the texts of the
    // case before it; if it were taken, 10 01 would show On and 8.0.
    for (const Case &c : cases) {
        model->setNvRaw(lampNvId(), c.raw, "test");
        dynamic_cast<LightControllerHooks &>(hooks()).lns_OnNetworkVariableUpdate(c.tag);
        EXPECT_EQ(box(kLampStateBox).text(), c.state) << c.raw.toHex().toStdString();
        EXPECT_EQ(box(kLampLevelBox).text(), c.level);
    }
    // An unreadable value keeps the texts shown.
    model->addFault(lns::FaultRow{0, "nv", lampNvId(), "20", "get", 70, 1});
    // The tag is the right one this time and the device still holds 10 01, so the unchanged texts
    // come from the failed read.
    dynamic_cast<LightControllerHooks &>(hooks()).lns_OnNetworkVariableUpdate(1000);
    EXPECT_EQ(box(kLampStateBox).text(), "Off");
    EXPECT_EQ(box(kLampLevelBox).text(), "0.0");
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_FALSE(frmMain().CommandButton(2).enabled());
}

TEST_F(DialogFixture, AParameterFileKeepsTheWholeRecord)
{
    display();
    // The reserved fields have no box and no CP, so the file is the only place where they can be
    // kept.
    CpMirrorVar()[Reserved1] = 0x11223344;
    CpMirrorVar()[Reserved2] = -5;
    CpMirrorVar()[sceneInactive(3)] = 1;
    CpMirrorVar()[SlaveOffSet] = -10;
    const CpMirrorRecord saved = CpMirrorVar();
    const QString path = dir.filePath("cordane.dat");
    dialogs->answerFile(path);
    frmMain().SaveParameters();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The record's 23 fields of 4 bytes follow 199 bytes of header, which makes 291.
    ASSERT_EQ(bytes.size(), 291);
    EXPECT_EQ(bytes.mid(2, 14), "Varnel Cordane");
    // Fields are stored low byte first, unlike the CPs on the device, which have the high byte
    // first.
    EXPECT_EQ(bytes.mid(199 + 4 * Reserved1, 4), QByteArray("\x44\x33\x22\x11", 4));
    EXPECT_EQ(bytes.mid(199 + 4 * SlaveOffSet, 4), QByteArray("\xF6\xFF\xFF\xFF", 4));

    // Empties the record, so that the values found after loading can only come from the file.
    CpMirrorVar() = {};
    dialogs->answerFile(path);
    frmMain().LoadParameters();
    clock->advance(1000);
    EXPECT_EQ(CpMirrorVar()[Reserved1], saved[Reserved1]);
    EXPECT_EQ(CpMirrorVar()[Reserved2], -5);
    EXPECT_EQ(CpMirrorVar()[sceneInactive(3)], 1);
    EXPECT_EQ(CpMirrorVar()[SlaveOffSet], -10);
    // The loaded flag 1 means the preset is unused, hence the unchecked box.
    EXPECT_EQ(check(15).value(), 0);
    EXPECT_TRUE(frmMain().changedFlag());
}

// The edit is not lost from view when the device refuses it: the change flag and the Apply button
// stay on, so the user can send again.
TEST_F(DialogFixture, AFailedWriteIsNamedOnceAndStaysAnEdit)
{
    display();
    box(0).setText("40");
    model->addFault(lns::FaultRow{0, "cp", deviceCp("DefaultOn").id, "5", "put", 70, 1});
    hooks().WriteParameters();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("Some Parameters could not be sent to LightController")) << messages()[0].toStdString();
    EXPECT_TRUE(messages()[0].contains("DefaultOn"));
    EXPECT_TRUE(frmMain().changedFlag());
    EXPECT_TRUE(frmMain().CommandButton(2).enabled());
}

// A device none of whose CPs can be read: the boxes and option buttons of its values are marked,
// and a send writes only what the user entered; the preset check boxes show no CP and stay unmarked.
TEST_F(DialogFixture, AnUnreadableDeviceGetsOnlyTheEnteredValuesAndTheRestIsNamedOnce)
{
    // Two faults are needed, because Scene's elements are read through a call and the other CPs
    // through a property.
    model->addFault(lns::FaultRow{0, "cp", 0, "5", "get", 70, -1});
    model->addFault(lns::FaultRow{0, "cp", 0, "17", "call", 70, -1});
    display();
    ASSERT_FALSE(reported.empty());
    // Reads the colours anew at each call, so the same function serves before and after the
    // entries.
    auto marked = [&] {
        QStringList out;
        for (int16_t i = 0; i < kValueBoxCount; ++i)
            if (box(i).foreColor() == kRed)
                out << QString("TextBox %1").arg(i);
        for (int16_t i = 0; i < ChoiceCount; ++i)
            if (option(i).foreColor() == kRed)
                out << QString("OptionButton %1").arg(i);
        for (int16_t i = kFirstPreset; i < kFirstPreset + 4; ++i)
            if (check(i).foreColor() == kRed)
                out << QString("CheckBox %1").arg(i);
        return out;
    };
    EXPECT_EQ(marked().size(), kValueBoxCount + ChoiceCount);

    box(0).setText("40");      // DefaultOn
    // Options 2 and 3 stand for one field, so a click on either makes its value known and takes
    // the mark off both.
    option(2).setValue(true);  // OccupancyManualAlwaysEnabled
    box(12).setText("50");     // element 0 of Scene
    EXPECT_EQ(box(0).foreColor(), kWindowText);
    EXPECT_FALSE(marked().contains("OptionButton 3"));
    // Kept to show that the three Scene elements which were never read are not overwritten with
    // whatever the record holds.
    const QByteArray sceneBefore = deviceRaw("Scene");
    const int64_t from = lastJournalId();
    // Opening the dialog may have left messages, and only those of the send are to be counted.
    dialogs->clear();
    hooks().WriteParameters();

    QStringList written;
    for (const QString &w : journal("cp-write", from))
        written << w.section(' ', 0, 0);
    // Scene appears once here instead of four times, because only its first element was entered.
    EXPECT_EQ(written, (QStringList{"DefaultOn", "OccupancyManualAlwaysEnabled", "Scene"}));
    EXPECT_EQ(deviceRaw("DefaultOn"), QByteArray("\x00\x28", 2));
    EXPECT_EQ(deviceRaw("Scene"), QByteArray("\x00\x32", 2) + sceneBefore.mid(2)) << "only element 0 was sent";

    QStringList leftOut;
    for (const CpDescriptor &d : cpTable())
        leftOut << QString::fromLatin1(d.name);
    // Scene stays in the expected list although one element was sent, since its other three were
    // left out.
    leftOut.removeOne("DefaultOn");
    leftOut.removeOne("OccupancyManualAlwaysEnabled");
    ASSERT_EQ(messages().size(), 1) << messages().join('\n').toStdString();
    EXPECT_EQ(messages()[0], "Some Parameters were not sent to LightController, since their values could not be read "
                             "from it :||" + leftOut.join(", ") +
                                 "||Retrieve them again, enter them or load a Parameter File to send them.");
    EXPECT_TRUE(frmMain().changedFlag()) << "the read-back could not confirm what the dialog shows";
}
