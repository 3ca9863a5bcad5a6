// The push button's dialog as the command handling opens it on the demo push button: its pages
// filled from the device, the boxes and check boxes as the user types, steps, leaves and clicks
// them, retrieve and send, parameter files and the live commands.
#include "GorvathFixture.h"

#include "DialogFlags.h"
#include "frmLNS.h"

#include "forms/Dialogs.h"
#include "forms/Frame.h"
#include "forms/Labels.h"
#include "forms/ListView.h"
#include "forms/ProgressBar.h"
#include "runtime/Numbers.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

namespace gorvathtest {

namespace {
// The order is both DimSpeeds, then both SwitchOffTimers, which differs from the record's order.
// Device values {10000, 6000, 1, 0, 36000, 0} therefore read as 50, 0, 10, 60.
QStringList boxTexts()
{
    QStringList texts;
    for (int16_t i = 0; i < 4; ++i)
        texts << frmMain().TextBox(i).text();
    return texts;
}

// Pads or cuts the header to 199 bytes, so the record starts at byte 200 counted from one, then
// appends six 4-byte little-endian numbers. 600 becomes 58 02 00 00, and the whole file has 199 +
// 24 = 223 bytes.
QByteArray fileWithRecord(const std::array<int32_t, 6> &values, const QByteArray &header)
{
    QByteArray data = header;
    data.resize(199, '\0');
    for (int32_t v : values) {
        char le[4];
        qToLittleEndian(v, le);
        data.append(le, 4);
    }
    return data;
}
} // namespace

class DialogTest : public GorvathFixture {
protected:
    // An update of push button `tag`'s command NV as the object server hands it on.
    void command(int tag, const QByteArray &raw)
    {
        // The value has to be in the model before the update is announced, because the handler
        // receives just the tag and fetches the value itself. Tags count from 1, while commandNvId
        // counts from 0.
        model->setNvRaw(commandNvId(tag - 1), raw, "test");
        device().lns_OnNetworkVariableUpdate(tag);
    }
};

TEST_F(DialogTest, DisplayShowsBothPushButtonsAndTheirLatestCommands)
{
    // One percent is 200 raw units and one minute is 600, so 10000 shows as 50, 6000 as 10 and
    // 36000 as 60.
    setDeviceValues({10000, 6000, 1, 0, 36000, 0});
    // The first byte selects the text, counted from 0, so 3 is the fourth one, "Setting
    // Increased". The second byte is the level in half percent: 0x50 is 80, shown as 40.
    model->setNvRaw(commandNvId(1), QByteArray("\x03\x50\x00\x00", 4), "test");
    frmMain_Form &form = display();
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(form.caption(), "Push Button 1 / PushButton1");
    EXPECT_EQ(boxTexts(), (QStringList{"50", "0", "10", "60"}));
    EXPECT_EQ(toggle(0).value(), 1);
    EXPECT_EQ(toggle(1).value(), 0);
    EXPECT_EQ(row(0), (QStringList{"Setting OFF", "0"}));
    EXPECT_EQ(row(1), (QStringList{"Setting Increased", "40"}));
    EXPECT_EQ(gButtonRow()[1]->text, "2");
    EXPECT_EQ(gButtonRow()[1]->subItem(1), "PushButton2");
    auto &list = form.ctl<forms::ListView>("lvwLatestCommand");
    std::vector<float> widths;
    for (const auto &c : list.columnHeaders().items())
        widths.push_back(c->width);
    EXPECT_EQ(widths, (std::vector<float>{450, 1480, 1620, 510}));
    EXPECT_EQ(gButtons()[0].nv->get(30).toInt16(), 1);
    EXPECT_EQ(gButtons()[1].nv->get(30).toInt16(), 2);
    // Both flags must be down once the dialog is open. A busy flag left set would make later
    // updates be ignored, and a changed flag would mean that filling the controls had counted as
    // an edit.
    EXPECT_FALSE(gDisplayBusy.isTrue());
    EXPECT_FALSE(form.changedFlag());
    EXPECT_FALSE(form.CommandButton(2).enabled());
    EXPECT_FALSE(form.ProgressBar().visible());
    EXPECT_EQ(form.ctl<forms::Frame>("Frame", 1).caption(), "Push Button 2");
    EXPECT_EQ(toggle(1).caption(), "Toggle Switch");
    EXPECT_EQ(splash->calls.filter("QorSplashHide").size(), 1);
    QTest::qWait(50); // the first paint checks the values: all in range
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(DialogTest, TheLatestCommandFollowsEachUpdateOfItsOwnPushButton)
{
    display();
    // Odd levels round up at the half: 0x65 is 101, so 50.5 shows as 51, and 0xFF is 255, so 127.5
    // shows as 128. Code 6 and the code 0xFF both give "Not Connected". The rows build on one
    // another: the button that is not addressed must keep the text of the case before.
    const struct {
        int tag;
        QByteArray raw;
        QStringList first, second;
    } cases[] = {
        {2, QByteArray("\x01\xC8\x00\x00", 4), {"Setting OFF", "0"}, {"Setting ON", "100"}},
        {1, QByteArray("\x05\x65\x00\x00", 4), {"Setting ON at specified Value", "51"}, {"Setting ON", "100"}},
        {1, QByteArray("\x04\xFF\x00\x00", 4), {"STOP Action", "128"}, {"Setting ON", "100"}},
        {2, QByteArray("\x06\x10\x00\x00", 4), {"STOP Action", "128"}, {"Not Connected", "8"}},
        {2, QByteArray("\xFF\x00\x00\x00", 4), {"STOP Action", "128"}, {"Not Connected", "0"}},
    };
    for (const auto &c : cases) {
        command(c.tag, c.raw);
        EXPECT_EQ(row(0), c.first) << c.raw.toHex().toStdString();
        EXPECT_EQ(row(1), c.second) << c.raw.toHex().toStdString();
    }
    // Other tags change nothing, and no update counts as an edit.
    for (int tag : {0, 3, -1, 65536})
        device().lns_OnNetworkVariableUpdate(tag);
    EXPECT_EQ(row(0), (QStringList{"STOP Action", "128"}));
    EXPECT_EQ(row(1), (QStringList{"Not Connected", "0"}));
    EXPECT_FALSE(frmMain().changedFlag());
}

TEST_F(DialogTest, AnUnreadableCommandOrOneBeforeTheDialogIsShownChangesNoRow)
{
    display();
    // A known command comes first, since 0x64 is 100 and shows as 50. The refused read that
    // follows must leave this row alone. Showing a zero value instead would display "Setting OFF",
    // which is a real command.
    command(1, QByteArray("\x01\x64\x00\x00", 4));
    refuse("nv", commandNvId(0), "20", "get");
    command(1, QByteArray("\x00\x00\x00\x00", 4));
    EXPECT_EQ(row(0), (QStringList{"Setting ON", "50"})) << "no command that was never sent";
    // While the flag is set the update is dropped, even though tag and value are valid. It is
    // lowered again before the row is checked, so the rest of the test runs in the normal state.
    gDisplayBusy = VbTrue;
    command(1, QByteArray("\x02\x00\x00\x00", 4));
    gDisplayBusy = VbFalse;
    EXPECT_EQ(row(0), (QStringList{"Setting ON", "50"}));
    EXPECT_TRUE(reported.empty());
}

TEST_F(DialogTest, AnOffLineStartMonitorsNothingAndShowsNotConnected)
{
    // The fault must be in place before display, because whether the session is on line is settled
    // while the dialog opens. CP reads are not affected by it, so the boxes still fill.
    refuse("system", 0, "5", "put");
    setDeviceValues({10000, 6000, 1, 0, 36000, 0});
    display();
    EXPECT_FALSE(gOnLine.isTrue());
    EXPECT_FALSE(gButtons()[0].nv);
    EXPECT_FALSE(gButtons()[1].nv);
    EXPECT_EQ(row(0), (QStringList{"Not Connected", "0"}));
    EXPECT_EQ(row(1), (QStringList{"Not Connected", "0"}));
    EXPECT_EQ(boxTexts(), (QStringList{"50", "0", "10", "60"})) << "the configuration works as usual";
    // Neither button has an NV object here, so the handler has to cope with an update for a button
    // it does not monitor.
    command(1, QByteArray("\x01\x64\x00\x00", 4));
    EXPECT_EQ(row(0), (QStringList{"Not Connected", "0"}));
    EXPECT_TRUE(reported.empty());
    // Closing stops no monitoring (nothing was started) and ends the session cleanly.
    frmMain().unload();
    EXPECT_TRUE(reported.empty());
}

TEST_F(DialogTest, TypingStoresTheScaledValueAndLeavingClampsWithAMessage)
{
    display();
    // The record follows the typing at once and without a limit: 150 * 200 is 30000 and 61 * 600
    // is 36600, both marked red. Leaving the box clamps them to 20000 and 36000 with a message. An
    // empty box counts as 0, and "07" is rewritten as "7" without a message.
    const struct {
        int16_t box;
        QString typed;
        int32_t whileTyping;
        bool red;
        QString message, shown;
        int32_t stored;
    } cases[] = {
        {0, "150", 30000, true,
         "The value 150 is too high. The valid range is from 0 up to 100.||Dim Speed is set to 100.", "100", 20000},
        {3, "61", 36600, true,
         "The value 61 is too high. The valid range is from 0 up to 60.||Switch Off Timer is set to 60.", "60", 36000},
        {1, "", 0, false, "", "0", 0},
        {2, "07", 4200, false, "", "7", 4200},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        // A reference, so the same name shows the field both while typing and after leaving. Boxes
        // 0 and 1 map to the DimSpeeds, boxes 2 and 3 to the SwitchOffTimers.
        int32_t &field = c.box < 2 ? CpMirrorVar().button[size_t(c.box)].DimSpeed
                                   : CpMirrorVar().button[size_t(c.box - 2)].SwitchOffTimer;
        // Setting the text without leaving the box exposes the unclamped state. typeAndLeave then
        // goes through the same text again and ends with the focus leaving.
        box(c.box).setText(c.typed);
        EXPECT_EQ(field, c.whileTyping);
        EXPECT_EQ(box(c.box).foreColor() == kRed, c.red);
        typeAndLeave(c.box, c.typed, c.message, c.shown);
        EXPECT_EQ(field, c.stored);
    }
    EXPECT_TRUE(frmMain().changedFlag());
    EXPECT_TRUE(frmMain().CommandButton(2).enabled());
}

TEST_F(DialogTest, AValueThatIsNoWholePercentSurvivesFocusWhateverTheLocale)
{
    // 10001 / 200 is 50.005 and 6300 / 600 is 10.5. Leaving a box must not round these or read
    // them differently, otherwise merely tabbing through the dialog would alter the record.
    setDeviceValues({10001, 6300, 0, 0, 0, 0});
    // The comma is set before display so that filling the boxes already runs under it, and the
    // texts must still use a point. It is reset from the locale afterwards so that the setting
    // does not carry over.
    rt::setDecimalSeparator(QLatin1Char(','));
    display();
    EXPECT_EQ(box(0).text(), "50.005");
    EXPECT_EQ(box(2).text(), "10.5");
    device().TextBox_LostFocus(0);
    device().TextBox_LostFocus(2);
    rt::resetDecimalSeparatorFromLocale();
    EXPECT_EQ(CpMirrorVar().button[0].DimSpeed, 10001);
    EXPECT_EQ(CpMirrorVar().button[0].SwitchOffTimer, 6300);
    EXPECT_FALSE(frmMain().changedFlag());
}

TEST_F(DialogTest, SteppingStaysWithinTheRangeAndNeverFromOutsideIt)
{
    display();
    // At a limit a step changes nothing, and from 150 a step does nothing in either direction, not
    // even down towards the range. An empty box counts as 0, so one step up gives 1.
    const struct {
        int16_t box;
        QString from;
        bool up;
        QString to;
    } cases[] = {
        {0, "100", true, "100"}, {0, "0", false, "0"}, {0, "99", true, "100"}, {0, "150", true, "150"},
        {0, "150", false, "150"}, {1, "", true, "1"},  {3, "60", true, "60"},   {2, "59", true, "60"},
        {2, "1", false, "0"},
    };
    for (const auto &c : cases) {
        box(c.box).setText(c.from);
        device().StepControl(c.box, VbBool::fromBool(c.up));
        EXPECT_EQ(box(c.box).text(), c.to) << c.box << ' ' << c.from.toStdString() << (c.up ? " up" : " down");
    }
    // Box 3 was last set to 60 and not moved by the step, so the record holds 60 * 600 = 36000.
    EXPECT_EQ(CpMirrorVar().button[1].SwitchOffTimer, 36000);
    device().StepControl(4, VbTrue); // no such box
}

TEST_F(DialogTest, TheToggleSwitchShowsOnlyOneAsCheckedAndAClickStoresAndClearsTheMark)
{
    // Anything other than 0 and 1 is shown unchecked and marked red. A raw 2 thus looks like 0 on
    // the check box, and the red mark is what tells them apart.
    const struct {
        int32_t raw;
        int16_t shown;
        bool valid;
    } cases[] = {{0, 0, true}, {1, 1, true}, {2, 0, false}, {255, 0, false}, {-1, 0, false}};
    display();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.raw);
        CpMirrorVar().button[0].ToggleSwitch = c.raw;
        reported.clear();
        // Filling sets the check box, which could run the same handler as a click.
        // gFillingControls is raised for that time, so a raw 255 shown as 0 is not stored back as
        // 0, and it must be down again afterwards or clicks would be lost.
        device().SetGeneralControls();
        EXPECT_TRUE(reported.empty());
        EXPECT_FALSE(gFillingControls.isTrue());
        EXPECT_EQ(toggle(0).value(), c.shown);
        EXPECT_EQ(CpMirrorVar().button[0].ToggleSwitch, c.raw) << "filling changes no field";
        dialogs->clear();
        EXPECT_EQ(device().CheckValues().isTrue(), c.valid);
        EXPECT_EQ(toggle(0).foreColor() == kRed, !c.valid);
    }
    // The last case left the box unchecked and red with -1 in the record, so this is a real
    // change: the handler stores 1 and removes the mark.
    toggle(0).setValue(1);
    EXPECT_EQ(CpMirrorVar().button[0].ToggleSwitch, 1);
    EXPECT_NE(toggle(0).foreColor(), kRed);
    EXPECT_TRUE(frmMain().changedFlag());
    toggle(0).setValue(0);
    EXPECT_EQ(CpMirrorVar().button[0].ToggleSwitch, 0);
    // Edits after a negative value from a file are still stored.
    box(1).setText("20");
    EXPECT_EQ(CpMirrorVar().button[1].DimSpeed, 4000);
}

TEST_F(DialogTest, SendingWithARedValueSendsNothingAndRetrieveAnsweredNoChangesNothing)
{
    display();
    const qint64 from = model->journalRows().back().id;
    // 150 percent is out of range, so the send stops at the check with one message before a CP is
    // written, and the edit remains.
    box(0).setText("150");
    device().WriteParameters();
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_TRUE(cpWrites(from).isEmpty());
    EXPECT_TRUE(frmMain().changedFlag());

    dialogs->clear();
    // The answer has to be queued before the call, because ReadParameters asks its question while
    // it runs. It asks because there are unsaved edits.
    dialogs->answer(forms::MsgBoxResult::No);
    device().ReadParameters();
    EXPECT_EQ(messages(), QStringList{"Parameters have been changed !||Do you want to retrieve Parameters from PushButton1 ?"});
    EXPECT_EQ(dialogs->last().buttons, 4);
    EXPECT_EQ(dialogs->last().defaultButton, 2) << "No is the default";
    EXPECT_EQ(box(0).text(), "150");
    EXPECT_EQ(CpMirrorVar().button[0].DimSpeed, 30000);
    EXPECT_TRUE(frmMain().changedFlag());

    // After Yes the device's 4000 replaces the typed 30000 and shows as 20. The record now matches
    // the device, so the changed flag falls and the button is disabled again.
    dialogs->answer(forms::MsgBoxResult::Yes);
    device().ReadParameters();
    EXPECT_EQ(box(0).text(), "20");
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_FALSE(frmMain().CommandButton(2).enabled());
    EXPECT_TRUE(frmMain().enabled());
}

TEST_F(DialogTest, SendWritesReadsBackAndNamesWhatTheDeviceRefused)
{
    display();
    box(0).setText("40");
    box(3).setText("5");
    // Just "put" is refused, so the read-back after the send still works. Box 3 then returns from
    // the typed 5 to the device's 30, while 40 * 200 = 8000 arrives as 1f 40.
    refuse("cp", deviceCp(1, "SwitchOffTimer").id, "5", "put");
    const qint64 from = model->journalRows().back().id;
    device().WriteParameters();
    EXPECT_EQ(cpWrites(from).size(), 5);
    EXPECT_EQ(deviceCp(0, "DimSpeed").raw, QByteArray("\x1F\x40", 2));
    // An ASSERT, since the next line indexes the first message and must not run on an empty list.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].contains("PushButton2.SwitchOffTimer")) << messages()[0].toStdString();
    EXPECT_EQ(box(3).text(), "30") << "the read-back shows what the device holds";
    EXPECT_TRUE(frmMain().changedFlag()) << "what the device did not take stays an edit";
    EXPECT_TRUE(frmMain().enabled());
}

// A device none of whose CPs can be read: every box and check box is marked, and a send writes only
// what the user entered; the CPs left out are named once.
TEST_F(DialogTest, AnUnreadableDeviceGetsOnlyTheEnteredValuesAndTheRestIsNamedOnce)
{
    // This one row makes the reads of all six CPs fail, so it must be added before display does
    // its first read. Writes are not covered, so entered values can still be sent.
    model->addFault(lns::FaultRow{0, "cp", 0, "5", "get", 70, -1});
    display();
    ASSERT_FALSE(reported.empty());
    // Lists the red controls, boxes first and then check boxes, so the expected lists below follow
    // that order and not the record's.
    auto marked = [&] {
        QStringList out;
        for (int16_t i = 0; i < 4; ++i)
            if (box(i).foreColor() == kRed)
                out << QString("TextBox %1").arg(i);
        for (int16_t i = 0; i < 2; ++i)
            if (toggle(i).foreColor() == kRed)
                out << QString("CheckBox %1").arg(i);
        return out;
    };
    EXPECT_EQ(marked(), (QStringList{"TextBox 0", "TextBox 1", "TextBox 2", "TextBox 3", "CheckBox 0", "CheckBox 1"}));

    // Entering a value makes that field known and removes its mark. Two of the six fields are
    // entered here, so two are written and the other four are named, in the record's order.
    // Sending those four as well would overwrite device values that nobody has seen.
    box(0).setText("40");
    toggle(1).setValue(1);
    EXPECT_EQ(marked(), (QStringList{"TextBox 1", "TextBox 2", "TextBox 3", "CheckBox 0"}));
    const qint64 from = model->journalRows().back().id;
    device().WriteParameters();
    EXPECT_EQ(cpWrites(from), (QStringList{"PushButton1/DimSpeed 1f 40", "PushButton2/ToggleSwitch 01"}));
    ASSERT_EQ(messages().size(), 1u) << messages().join('\n').toStdString();
    EXPECT_EQ(messages()[0], "Some Parameters were not sent to PushButton1, since their values could not be read from "
                             "it :||PushButton1.SwitchOffTimer, PushButton1.ToggleSwitch, PushButton2.DimSpeed, "
                             "PushButton2.SwitchOffTimer||Retrieve them again, enter them or load a Parameter File to "
                             "send them.");
}

TEST_F(DialogTest, AParameterFileHoldsTheRecordFromByte200)
{
    display();
    const QString file = dir.filePath("buttons.dat");
    // The record is changed without going through the controls, so the file content checked below
    // has to come from the record. The second button is all zero, which makes a shift of fields
    // between the buttons visible.
    CpMirrorVar().button = {ButtonRecord{600, 1200, 1}, ButtonRecord{0, 0, 0}};
    dialogs->answerFile(file);
    frmMain().SaveParameters();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    ASSERT_EQ(bytes.size(), 223);
    EXPECT_EQ(bytes.mid(2, 14), "Varnel Gorvath");
    EXPECT_EQ(bytes.mid(199), fileWithRecord({600, 1200, 1, 0, 0, 0}, {}).mid(199));

    QFile other(dir.filePath("other.dat"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // The header is taken from the file just saved, so the two files differ in the record alone
    // and the load meets a header that the program wrote itself.
    other.write(bytes.left(199) + fileWithRecord({10000, 6000, 1, 0, 36000, 0}, {}).mid(199));
    other.close();
    dialogs->answerFile(other.fileName());
    frmMain().LoadParameters();
    EXPECT_EQ(boxTexts(), (QStringList{"50", "0", "10", "60"}));
    EXPECT_EQ(toggle(0).value(), 1);
    EXPECT_EQ(toggle(1).value(), 0);
    // Loading changes the dialog and not the device, so the loaded values count as edits that are
    // still to be sent.
    EXPECT_TRUE(frmMain().changedFlag());
}

} // namespace gorvathtest
