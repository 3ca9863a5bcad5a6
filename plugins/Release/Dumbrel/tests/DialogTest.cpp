// The infrared receiver's dialog as the command handling opens it on the demo receiver: its pages
// filled from the device, the value boxes and the group as the user edits them, retrieve, send and
// save with their gates, and the live commands.
#include "DumbrelFixture.h"

#include "DialogFlags.h"
#include "frmLNS.h"

#include "forms/Buttons.h"
#include "forms/ComboBox.h"
#include "forms/Dialogs.h"
#include "forms/Labels.h"
#include "forms/ListView.h"
#include "forms/ProgressBar.h"
#include "forms/StatusBar.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace dumbreltest {

namespace {
// The dim speeds of channels 1 to 5 come first, then their timers, as the boxes are numbered.
QStringList boxTexts()
{
    QStringList texts;
    for (int16_t i = 0; i < 2 * kChannelCount; ++i)
        texts << frmMain().TextBox(i).text();
    return texts;
}
forms::ComboBox &group() { return frmMain().ctl<forms::ComboBox>("cmbIrGroup"); }
// Row i's columns 2 to 4.
QStringList row(int i)
{
    // The list's items count from 1 while i counts from 0. Sub-item 1 is the second column, the
    // object name.
    const forms::ListItem &r = frmMain().ctl<forms::ListView>("lvwLatestCommand").listItems()[i + 1];
    return {r.subItem(1), r.subItem(2), r.subItem(3)};
}
QString presetText() { return frmMain().TextBox(kPresetBox).text(); }
QString statusText() { return frmMain().StatusBar().panels()[1].get("Text").toString(); }
const QString kOutOfRange = QStringLiteral("One or more values read are out of range !||Please check the red marked values.");
} // namespace

// Runs on the demo receiver with scripted dialog answers. Updates are raised by calling the
// handler directly, so their effect can be checked at once, without waiting.
class DialogTest : public DumbrelFixture {
protected:
    // An update of object n's command NV as the object server reports it.
    void update(int n, const QByteArray &raw, int32_t tag)
    {
        // The value must be on the device before the handler runs: the update carries only the
        // tag, and the handler reads the NV itself.
        setCommand(n, raw);
        frmLNS().lns_OnNetworkVariableUpdate(tag, QString(), nullptr);
    }
    // Objects 1 to 5 are the channels and 6 is the preset, numbered like their tags, so one number
    // serves for both.
    void update(int n, const QByteArray &raw) { update(n, raw, n); }
};

TEST_F(DialogTest, DisplayShowsEveryChannelAndMonitorsTheSixCommands)
{
    // Commands set before the dialog opens must show from the start. The second byte counts half
    // percents: 0xC8 is 200 and shows as 100, 0x10 is 16 and shows as 8.
    setCommand(2, QByteArray("\x05\xC8", 2));
    setCommand(3, QByteArray("\xFF\x10", 2));
    setCommand(6, QByteArray("\x01\x0C", 2));
    frmMain_Form &form = display();
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(form.caption(), "Receiver / IrChannel1");
    // Channel 4 holds the raw value 10199. Divided by 200 that is just under 51, and the box shows
    // the whole part, 50.
    EXPECT_EQ(boxTexts(), (QStringList{"50", "100", "20", "50", "0", "10", "60", "1", "30", "0"}));
    EXPECT_EQ(group().text(), "C");
    EXPECT_EQ(group().foreColor(), kBlack);
    EXPECT_EQ(row(0), (QStringList{"IrChannel1", "Setting OFF", "0"}));
    EXPECT_EQ(row(1), (QStringList{"IrChannel2", "Setting ON at specified Value", "100"}));
    EXPECT_EQ(row(2), (QStringList{"IrChannel3", "Unknown Command", "8"})) << "at the start an unknown code is named so";
    EXPECT_EQ(presetText(), "LEARN Preset 12");
    // Member 30 of each NV holds its tag, 1 to 5 for the channels. The update handler turns the
    // tag back into the index by subtracting 1.
    for (int i = 0; i < kChannelCount; ++i)
        EXPECT_EQ(gChannelNv()[size_t(i)]->get(30).toInt16(), i + 1);
    EXPECT_EQ(gPresetNv()->get(30).toInt16(), kPresetTag);
    // Eleven steps of 5: binding takes the bar to 70 and the rest of Display takes it to 100.
    EXPECT_EQ(splashProgress(), (QStringList{"50", "55", "60", "65", "70", "75", "80", "85", "90", "95", "100"}));
    EXPECT_EQ(splash->calls.filter("QorSplashHide").size(), 1);
    EXPECT_FALSE(gDisplayBusy.isTrue());
    EXPECT_FALSE(form.ProgressBar().visible());
    EXPECT_EQ(statusText(), "Finished !");
    // Display fills the boxes and the group itself, and that must not count as an edit; otherwise
    // Apply would be enabled with nothing to send.
    EXPECT_FALSE(form.changedFlag());
    EXPECT_FALSE(form.CommandButton(2).enabled());
    EXPECT_EQ(frmMain().ctl<forms::Label>("lblSwitchOffTimer").caption(), "Switch Off Timer");
    auto &columns = frmMain().ctl<forms::ListView>("lvwLatestCommand").columnHeaders();
    EXPECT_EQ((std::vector<float>{columns[1].width, columns[2].width, columns[3].width, columns[4].width}),
              (std::vector<float>{450, 1570, 1620, 400}));
    QTest::qWait(50); // the first paint checks the values: all in range
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(reported.empty());
}

TEST_F(DialogTest, LiveCommandsFillTheirRowOrThePresetBoxWithoutMarkingAnEdit)
{
    display();
    // Levels are halved and a half is rounded up, so 5 shows as "3"; preset numbers are shown as
    // they are. A live code 0xFF reads "Not Connected", unlike at the start. Preset function 7 has
    // no word, and only the blank and the number remain.
    const struct {
        int n;
        QByteArray raw;
        int32_t tag;
        QStringList row; // the channel's columns 3 and 4, or the preset text
    } cases[] = {
        {3, QByteArray("\x01\x64", 2), 3, {"Setting ON", "50"}},
        {3, QByteArray("\x03\x05", 2), 3, {"Setting Increased", "3"}},
        {1, QByteArray("\x05\xC8", 2), 1, {"Setting ON at specified Value", "100"}},
        {1, QByteArray("\xFF\x64", 2), 1, {"Not Connected", "50"}},
        {6, QByteArray("\x00\x04", 2), 6, {"RECALL Preset 4"}},
        {6, QByteArray("\x01\x0C", 2), 6, {"LEARN Preset 12"}},
        {6, QByteArray("\x07\x0C", 2), 6, {" 12"}},
        // Tags the plug-in never gave out change nothing.
        {5, QByteArray("\x01\x64", 2), 7, {"Setting OFF", "0"}},
        {5, QByteArray("\x01\x64", 2), 0, {"Setting OFF", "0"}},
    };
    for (const auto &c : cases) {
        update(c.n, c.raw, c.tag);
        // The first of the row's texts is the object name, which a command does not change, so it
        // is left out of the comparison.
        const QStringList shown = c.n == 6 ? QStringList{presetText()} : row(c.n - 1).mid(1);
        EXPECT_EQ(shown, c.row) << c.n << ' ' << c.raw.toHex().toStdString() << " tag " << c.tag;
    }
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_FALSE(frmMain().CommandButton(2).enabled());
    EXPECT_TRUE(reported.empty());
}

TEST_F(DialogTest, AnUnreadableUpdateLeavesItsRowAndUpdatesDuringDisplayAreIgnored)
{
    display();
    update(2, QByteArray("\x01\x64", 2));
    // The refusal must come after the first update, which puts the known text "Setting ON" into
    // the row. The second update then fails to read, and that text has to stay.
    refuse("nv", commandNvId(2), "20", "get");
    update(2, QByteArray("\x00\x00", 2));
    EXPECT_EQ(row(1), (QStringList{"IrChannel2", "Setting ON", "50"}));

    // An update that arrives while the flag is set is dropped, not kept for later, so the same
    // update has to be raised again once the flag is cleared.
    gDisplayBusy = VbTrue;
    update(4, QByteArray("\x02\x14", 2));
    EXPECT_EQ(row(3).mid(1), (QStringList{"Setting OFF", "0"}));
    gDisplayBusy = VbFalse;
    update(4, QByteArray("\x02\x14", 2));
    EXPECT_EQ(row(3).mid(1), (QStringList{"Setting Decreased", "10"}));
}

TEST_F(DialogTest, AnOffLineStartShowsNotConnectedForTheWholeRun)
{
    // The mode property refuses the put, which leaves gOnLine false for the rest of the run.
    refuse("system", 0, "5", "put");
    display();
    EXPECT_FALSE(gOnLine.isTrue());
    // The object names are shown even off line; only the command column says "Not Connected", and
    // the percent column stays empty.
    for (int i = 0; i < kChannelCount; ++i)
        EXPECT_EQ(row(i), (QStringList{QStringLiteral("IrChannel%1").arg(i + 1), "Not Connected", ""})) << i;
    EXPECT_EQ(presetText(), "Not Connected");
    EXPECT_EQ(boxTexts().first(), "50") << "the values are read all the same";
    // Both tags are valid and Display is over, so the handler does not turn these updates away at
    // its first checks. The texts still stay, and no error is reported.
    update(1, QByteArray("\x01\x64", 2));
    update(6, QByteArray("\x01\x64", 2));
    EXPECT_EQ(row(0).mid(1), (QStringList{"Not Connected", ""}));
    EXPECT_EQ(presetText(), "Not Connected");
    EXPECT_TRUE(reported.empty());
}

TEST_F(DialogTest, BoxesShowWholeUnitsAndKeepTheRawValueUntilEdited)
{
    display();
    EXPECT_EQ(box(3).text(), "50");
    // Storing the shown 50 here would turn 10199 into 10000 and change the device's value without
    // any edit.
    device().TextBox_LostFocus(3); // left without an edit
    EXPECT_EQ(CpMirrorVar()[3].DimSpeed, 10199);
    EXPECT_FALSE(frmMain().changedFlag());
    // The step starts from the shown 50, not from the raw value: 51 * 200 = 10200.
    device().StepControl(3, VbTrue);
    EXPECT_EQ(box(3).text(), "51");
    EXPECT_EQ(CpMirrorVar()[3].DimSpeed, 10200);

    EXPECT_EQ(box(6).text(), "60");
    device().StepControl(6, VbTrue); // a step never passes the bound
    EXPECT_EQ(box(6).text(), "60");
    // The stored value stays at the upper bound as well: 60 minutes * 600 = 36000.
    EXPECT_EQ(CpMirrorVar()[1].SwitchOffTimer, 36000);
    // Channel 5's timer is already 0, so a step down tests the lower bound.
    device().StepControl(9, VbFalse);
    EXPECT_EQ(box(9).text(), "0");
    EXPECT_EQ(CpMirrorVar()[4].SwitchOffTimer, 0);
}

TEST_F(DialogTest, LeavingABoxClampsIntoItsRangeWithAMessage)
{
    display();
    // Values above the range are clamped with a message. "007" and an empty box are accepted
    // silently and become 7 and 0. The stored number is the shown one times 200 for a dim speed or
    // 600 for a timer, so 7 gives 1400.
    const struct {
        int16_t box;
        QString typed, message, shown;
        int32_t ChannelRecord::*field;
        int32_t stored;
    } cases[] = {
        {2, "150", "The value 150 is too high. The valid range is from 0 up to 100.||Dim Speed is set to 100.", "100",
         &ChannelRecord::DimSpeed, 20000},
        {6, "75", "The value 75 is too high. The valid range is from 0 up to 60.||Switch Off Timer is set to 60.", "60",
         &ChannelRecord::SwitchOffTimer, 36000},
        {0, "007", "", "7", &ChannelRecord::DimSpeed, 1400},
        {8, "", "", "0", &ChannelRecord::SwitchOffTimer, 0},
    };
    for (const auto &c : cases) {
        typeAndLeave(c.box, c.typed, c.message, c.shown);
        // The remainder gives the channel's index in the record: box 6 is index 1, box 8 is index
        // 3.
        EXPECT_EQ(CpMirrorVar()[size_t(c.box % kChannelCount)].*c.field, c.stored) << c.box;
    }
    EXPECT_TRUE(frmMain().changedFlag());
    EXPECT_TRUE(frmMain().CommandButton(2).enabled());
}

TEST_F(DialogTest, TypedKeysPassTheDigitFilterAndTheBoxLength)
{
    display();
    const struct {
        int16_t box;
        const char *keys;
        QString text;
    } typed[] = {
        {5, "123", "12"},    // boxes 5 to 9 take two characters
        {0, "1a2b3", "123"}, // letters are dropped, boxes 0 to 4 take three
    };
    for (const auto &c : typed) {
        // The keys go to the real edit widget, so they pass the key filter and the length limit;
        // text set directly would not be typed at all.
        auto *edit = qobject_cast<QLineEdit *>(box(c.box).widget());
        ASSERT_TRUE(edit);
        // The box must be emptied first, or the old text would use up part of its length.
        box(c.box).setText("");
        QTest::keyClicks(edit, c.keys);
        EXPECT_EQ(box(c.box).text(), c.text) << c.box << ' ' << c.keys;
    }
    // A key the filter drops comes back as 0. The letter passes with the shift state 2 but not
    // with 3, so the state is compared as a whole and not for one bit. Digits pass in either case.
    const struct {
        int16_t shift, key, passed;
    } filtered[] = {{2, 'a', 'a'}, {3, 'a', 0}, {3, '7', '7'}, {0, 'a', 0}};
    for (const auto &c : filtered) {
        // Form_KeyUp and TextBox_KeyPress take their arguments by reference, so each needs a
        // variable; the filter's verdict is read from the key after the call.
        int16_t code = 0, shift = c.shift;
        // The form's key events record the shift state the filter reads.
        frmMain().Form_KeyUp(code, shift);
        int16_t key = c.key;
        device().TextBox_KeyPress(1, key);
        EXPECT_EQ(key, c.passed) << c.shift << ' ' << char(c.key);
    }
}

TEST_F(DialogTest, AGroupOutsideAToGIsMarkedAndBlocksSendAndSave)
{
    setDeviceRaw(1, kIrGroup, QByteArray("\x07", 1));
    display();
    // The list has no entry for 7 and shows "A", but the record keeps the 7. The red colour is
    // what tells this "A" from a real group 0.
    EXPECT_EQ(group().text(), "A");
    EXPECT_EQ(group().foreColor(), kRed);
    EXPECT_EQ(CpMirrorVar()[0].IrGroup, 7);
    // The id of the last row so far. No row after it means that not even the mode was changed for
    // the refused send.
    const int64_t journalFrom = model->journalRows().back().id;
    device().WriteParameters();
    device().SaveParameters();
    EXPECT_EQ(messages(), (QStringList{"Ir Group contains an invalid Value !||Parameters are not sent.",
                                       "Ir Group contains an invalid Value !||Parameters are not written to Disk."}));
    EXPECT_EQ(dialogs->last().icon, 16);
    EXPECT_EQ(model->journalRows(journalFrom).size(), 0u);

    // The user chooses "A": the first Click of the list, as the real control raises it.
    auto *combo = qobject_cast<QComboBox *>(group().widget());
    ASSERT_TRUE(combo);
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 0));
    EXPECT_EQ(group().foreColor(), kBlack);
    EXPECT_EQ(CpMirrorVar()[0].IrGroup, 0);
    EXPECT_TRUE(frmMain().changedFlag());
    EXPECT_TRUE(frmMain().CommandButton(2).enabled());
    // With the group valid again the gate opens, and the record's 0 reaches the device.
    device().WriteParameters();
    EXPECT_EQ(deviceRaw(1, kIrGroup), QByteArray("\x00", 1));
}

TEST_F(DialogTest, OutOfRangeValuesAreMarkedAndNeitherSentNorSaved)
{
    setDeviceRaw(2, kDimSpeed, QByteArray("\x4E\x21", 2));      // 20001
    setDeviceRaw(4, kSwitchOffTimer, QByteArray("\x8C\xA1", 2)); // 36001
    display();
    // The range check runs with the first paint, after display() has returned, so its message has
    // to be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages().isEmpty(); }, 3000)) << "the first paint checks";
    EXPECT_EQ(messages(), QStringList{kOutOfRange}) << "once for all";
    // Box 1 is channel 2's dim speed and box 8, which is 5 + 3, is channel 4's timer. Both are
    // marked although a single message covers them.
    EXPECT_EQ(box(1).foreColor(), kRed);
    EXPECT_EQ(box(8).foreColor(), kRed);
    EXPECT_NE(box(3).foreColor(), kRed);
    const int64_t journalFrom = model->journalRows().back().id;
    device().WriteParameters();
    device().SaveParameters();
    // One message from opening, one from the refused send and one from the refused save.
    EXPECT_EQ(messages(), QStringList(3, kOutOfRange));
    EXPECT_EQ(model->journalRows(journalFrom).size(), 0u);
    EXPECT_EQ(dialogs->last().kind, "MsgBox") << "no file dialog";
}

TEST_F(DialogTest, RetrieveAsksFirstAfterAnEditAndNoLeavesEverything)
{
    display();
    device().ReadParameters();
    EXPECT_TRUE(messages().isEmpty()) << "nothing edited, nothing asked";
    // Setting the text counts as an edit: it marks the change and stores 7 * 200 = 1400 in the
    // record.
    box(0).setText("7");
    // The device now holds 0x00C8, which is 200 raw or 1 %. It differs from the edit, so each
    // answer leaves its own trace in the box.
    setDeviceRaw(1, kDimSpeed, QByteArray("\x00\xC8", 2));
    dialogs->answer(forms::MsgBoxResult::No);
    device().ReadParameters();
    EXPECT_EQ(messages().last(), "Parameters have been changed !||Do you want to retrieve Parameters from IrChannel1 ?");
    EXPECT_EQ(box(0).text(), "7");
    EXPECT_EQ(CpMirrorVar()[0].DimSpeed, 1400);

    // The same question answered with Yes: the device's value replaces the edit, and the mark and
    // Apply are cleared.
    dialogs->answer(forms::MsgBoxResult::Yes);
    device().ReadParameters();
    EXPECT_EQ(box(0).text(), "1");
    EXPECT_EQ(CpMirrorVar()[0].DimSpeed, 200);
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_FALSE(frmMain().CommandButton(2).enabled());
    // The dialog is usable again and the progress bar is hidden once the transfer is over.
    EXPECT_TRUE(frmMain().enabled());
    EXPECT_FALSE(frmMain().ProgressBar().visible());
}

TEST_F(DialogTest, SendWritesTheRecordAndReadsItBack)
{
    display();
    // The mode before the send, which must be back afterwards.
    plugIn().gSystem->put(5, Variant(int16_t(2)));
    // 45 * 600 = 27000, which is 0x6978, the two bytes expected on the device below.
    box(7).setText("45");
    device().WriteParameters();
    EXPECT_EQ(deviceRaw(3, kSwitchOffTimer), QByteArray("\x69\x78", 2)); // 27000
    EXPECT_EQ(deviceRaw(1, kIrGroup), QByteArray("\x02", 1));
    EXPECT_EQ(plugIn().gSystem->get(5).toInt16(), 2);
    EXPECT_EQ(box(7).text(), "45");
    // Everything was written and read back, so nothing is left to send and Apply is disabled.
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_FALSE(frmMain().CommandButton(2).enabled());
    EXPECT_EQ(statusText(), "Finished !");
    EXPECT_TRUE(frmMain().enabled());
}

TEST_F(DialogTest, ARefusedWriteIsNamedOnceAndStaysAnEditToSend)
{
    display();
    box(7).setText("45");
    // The refusal is set after the edit, so the typed 45 is in the record but never reaches the
    // device.
    refuse("cp", deviceCp(3, kSwitchOffTimer).id, "5", "put");
    device().WriteParameters();
    EXPECT_EQ(messages(), QStringList{"Some Parameters could not be sent to IrChannel1 :||SwitchOffTimer 3||The dialog "
                                      "shows the values the device holds now."});
    EXPECT_EQ(box(7).text(), "1") << "the device's own value, read back";
    // The read-back has replaced the 45 in the box, yet the change mark stays on, so Apply is
    // still enabled for another try.
    EXPECT_TRUE(frmMain().changedFlag());
    EXPECT_TRUE(frmMain().CommandButton(2).enabled());
}

} // namespace dumbreltest

namespace dumbreltest {

TEST_F(DialogTest, AValueTheDeviceCouldNotBeReadForIsMarkedLeftOutOfASendAndKnownOnceEntered)
{
    // Neither the first read nor the read-back after the send can read it.
    refuse("cp", deviceCp(2, kSwitchOffTimer).id, "5", "get", 2);
    display();
    EXPECT_EQ(reported.size(), 1u) << "the failed read is reported";
    // The failed read marks the box in red, as a value out of range is marked.
    EXPECT_EQ(box(6).foreColor(), kRed);
    box(7).setText("45");
    // Only rows after this id belong to the send.
    const int64_t journalFrom = model->journalRows().back().id;
    device().WriteParameters();
    int writes = 0;
    for (const auto &row : model->journalRows(journalFrom))
        if (row.kind == "cp-write") {
            ++writes;
            EXPECT_FALSE(row.object.endsWith("IrChannel2/SwitchOffTimer")) << "left out";
        }
    // A full send has eleven CP writes, so exactly the unread timer of channel 2 is missing.
    EXPECT_EQ(writes, 10);
    ASSERT_EQ(messages().size(), 1);
    // A value left out is named in the same way as a refused one, so the user learns that it was
    // not sent.
    EXPECT_TRUE(messages().front().contains("SwitchOffTimer 2")) << messages().front().toStdString();
    EXPECT_EQ(box(6).foreColor(), kRed) << "still unread after the read-back";

    // Entering a value makes the field known again, and the red mark goes without the box being
    // left. 30 * 600 = 18000, which is 0x4650, the bytes the next send writes.
    box(6).setText("30");
    EXPECT_NE(box(6).foreColor(), kRed);
    device().WriteParameters();
    EXPECT_EQ(deviceRaw(2, kSwitchOffTimer), QByteArray("\x46\x50", 2));
}

} // namespace dumbreltest
