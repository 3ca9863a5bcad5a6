// The occupancy sensor's dialog as the command handling opens it on the demo sensor: its pages
// filled from the device, the two times as the user types, steps and leaves them, the check that
// keeps the maximum send time from passing the hold time, retrieve, send, parameter files and the
// live occupancy state.
#include "HemlarFixture.h"

#include "DialogFlags.h"
#include "frmLNS.h"

#include "forms/Buttons.h"
#include "forms/Dialogs.h"
#include "forms/Labels.h"
#include "forms/MenuBar.h"
#include "forms/ProgressBar.h"
#include "forms/StatusBar.h"

#include <QFile>
#include <QTest>

namespace hemlartest {

namespace {
// The bars stand where the string table has its ¶ marks. The two texts differ only in their last
// sentence, which tells whether a send or a save was stopped.
const QString kRelationNotSent = QStringLiteral(
    "Please check \"Hold Time\" and \"Max. Send Time\" for invalid value !||Parameters are not sent.");
const QString kRelationNotSaved = QStringLiteral(
    "Please check \"Hold Time\" and \"Max. Send Time\" for invalid value !||Parameters are not written to Disk.");
const QString kOutOfRange = QStringLiteral("One or more values read are out of range !||Please check the red marked values.");

QString stateText() { return frmMain().TextBox(kStateBox).text(); }
QStringList times() { return {frmMain().TextBox(kHoldBox).text(), frmMain().TextBox(kMaxSendBox).text()}; }
bool warningShown() { return frmMain().ctl<forms::Label>("lblMessage").visible(); }
bool sendToolEnabled()
{
    return frmMain().ActiveBar().tool("MenuParameters", "WriteParameters").get("Enabled").toBool().isTrue();
}
// Warning, OK, Apply, the menu's Send.
std::vector<bool> relationState()
{
    // All four values are taken together because a broken relation must show the warning and close
    // the ways to send in one step; a check of one alone would miss a button left enabled.
    return {warningShown(), frmMain().CommandButton(0).enabled(), frmMain().CommandButton(2).enabled(), sendToolEnabled()};
}
const std::vector<bool> kRelationBroken{true, false, false, false};
} // namespace

class DialogTest : public HemlarFixture {
protected:
    // Calls the update hook directly, so the state text can be checked at once without waiting for
    // the object server.
    void update(int32_t tag, const QString &value) { device().lns_OnNetworkVariableUpdate(tag, value); }
    // The tag is read from the monitored NV, the one the dialog binds when it is shown, so
    // display() has to come first.
    int16_t nvTag() { return plugIn().gMonitoredNv->get(8).toInt16(); }
    // The CP writes the journal holds after row `from`.
    size_t cpWritesSince(int64_t from)
    {
        // Counts attempts of one kind only, so other journal rows written during a send do not
        // disturb the count. A full send gives 2, one for each CP.
        size_t n = 0;
        for (const auto &r : model->journalRows(from))
            n += r.kind == "cp-write";
        return n;
    }
    int64_t lastJournalRow()
    {
        // An empty journal gives 0, so that a count starting there takes in the rows that follow.
        const auto rows = model->journalRows();
        return rows.empty() ? 0 : rows.back().id;
    }
};

TEST_F(DialogTest, DisplayShowsTheDeviceValuesAndMonitorsTheOccupancyWithItsOwnTag)
{
    // The tag and the raw state are set before display(), because opening the dialog reads the
    // state and starts the monitoring; property 30 is then expected to hold this tag.
    model->setNvTagHint(occupancyNvId(), 7);
    model->setNvRaw(occupancyNvId(), QByteArray("\x02", 1), "test");
    frmMain_Form &form = display();
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(form.caption(), "Sensor / OccupancySensor");
    EXPECT_EQ(times(), (QStringList{"5", "5"}));
    // 3000 and 3060 both show as 5. Had the fill been written back as if typed, the record could
    // lose what the whole minutes do not show, so it must stay as read.
    EXPECT_EQ(CpMirrorVar(), (CpMirrorRecord{3000, 3060})) << "showing rounds nothing back";
    EXPECT_EQ(stateText(), "Area is temporarily Occupied for the Bypass Period");
    EXPECT_EQ(plugIn().gMonitoredNv->get(30).toInt16(), 7);
    // The first two steps are those of binding the CPs; the others follow while the dialog is
    // being opened.
    EXPECT_EQ(splashProgress(), (QStringList{"70", "80", "90", "100", "100"}));
    EXPECT_EQ(splash->calls.filter("QorSplashHide").size(), 1);
    // The message puts its second argument first: the send time's name fills %2 and the hold
    // time's name %1.
    EXPECT_EQ(form.ctl<forms::Label>("lblMessage").caption(), "\"Heartbeat\" must be less or equal than \"Hold Timer\"");
    EXPECT_EQ(form.ctl<forms::Label>("lblHoldTime").caption(), "Hold Timer");
    EXPECT_FALSE(warningShown());
    EXPECT_FALSE(form.ProgressBar().visible());
    EXPECT_FALSE(form.changedFlag());
    EXPECT_FALSE(form.CommandButton(2).enabled());
    QTest::qWait(50); // the first paint checks the values: all in range
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(reported.empty());
}

TEST_F(DialogTest, TheStartUpStateOfTheSensor)
{
    // A value that was read but has no state of its own, such as FF, differs from one that could
    // not be read at all: the first shows "Value Not Available", the second "Not Connected".
    const struct {
        QByteArray raw;
        bool readable;
        QString text;
    } cases[] = {
        {QByteArray("\x00", 1), true, "Area Is Occupied"},
        {QByteArray("\x02", 1), true, "Area is temporarily Occupied for the Bypass Period"},
        {QByteArray("\xFF", 1), true, "Value Not Available"},
        {QByteArray("\x01", 1), false, "Not Connected"},
    };
    for (const auto &c : cases) {
        model->setNvRaw(occupancyNvId(), c.raw, "test");
        if (!c.readable)
            refuse("nv", occupancyNvId(), "20", "get");
        display();
        EXPECT_EQ(stateText(), c.text) << c.raw.toHex().toStdString();
        device().ShowOccupancyState(); // and the same again once shown
        if (c.readable)
            EXPECT_EQ(stateText(), c.text) << c.raw.toHex().toStdString();
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(DialogTest, UpdatesOfTheOccupancyNvShowLiveAndOthersChangeNothing)
{
    model->setNvTagHint(occupancyNvId(), 7);
    display();
    // The rows build on each other, as an ignored update must leave the text of the row before.
    // Tag 8 therefore keeps the state set by "3", and "x" keeps the one set by "1", while 200 is a
    // number without a state and changes the text.
    const struct {
        int32_t tag;
        QString value, text;
    } cases[] = {
        {7, "3", "Area is temporarily Unoccupied"},
        {8, "0", "Area is temporarily Unoccupied"}, // another NV's update
        {7, "1", "Area Is Unoccupied"},
        {7, "x", "Area Is Unoccupied"}, // no number: the last state stands
        {7, "200", "Value Not Available"},
        {7, "0", "Area Is Occupied"},
    };
    for (const auto &c : cases) {
        update(c.tag, c.value);
        EXPECT_EQ(stateText(), c.text) << c.tag << " " << c.value.toStdString();
        // The format has to be RAW after each update, ignored ones included, since the hook takes
        // the value as a plain state number.
        EXPECT_EQ(plugIn().gMonitoredNv->get(24).toString(), "RAW");
    }
    // A tag that cannot be compared counts as the occupancy NV's.
    refuse("nv", occupancyNvId(), "8", "get");
    update(99, "2");
    EXPECT_EQ(stateText(), "Area is temporarily Occupied for the Bypass Period");
    // The state box is filled by the program. If its updates counted as edits, a later retrieve
    // would ask about changes the user had not made.
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_TRUE(reported.empty());
}

TEST_F(DialogTest, TheLiveStateArrivesThroughTheObjectServer)
{
    model->setNvTagHint(occupancyNvId(), 12);
    display();
    // Here the value changes in the model and has to travel to the dialog by itself, so the test
    // waits up to two seconds for the text instead of reading it at once.
    ASSERT_TRUE(model->setNvRaw(occupancyNvId(), QByteArray("\x03", 1), "test"));
    ASSERT_TRUE(QTest::qWaitFor([] { return stateText() == "Area is temporarily Unoccupied"; }, 2000));
    EXPECT_FALSE(frmMain().changedFlag());
}

TEST_F(DialogTest, AMaximumSendTimeAboveTheHoldTimeBlocksSendAndSaveUntilCorrected)
{
    display();
    const int64_t from = lastJournalRow();
    // The check runs on the text change itself, before the box is left: a hold time of 4 against
    // the 5 in the other box breaks the relation at once.
    box(kHoldBox).setText("4");
    EXPECT_EQ(relationState(), kRelationBroken);
    EXPECT_TRUE(device().relationInvalid());
    device().WriteParameters();
    device().SaveParameters();
    EXPECT_EQ(messages(), (QStringList{kRelationNotSent, kRelationNotSaved}));
    EXPECT_EQ(dialogs->last().title, frmMain().caption());
    EXPECT_EQ(dialogs->last().icon, 16);
    // A save has to stop before it asks for a file name, so the last dialog is still the message.
    EXPECT_EQ(dialogs->last().kind, "MsgBox") << "no file dialog";
    EXPECT_EQ(cpWritesSince(from), 0u);
    // The blocked send and save leave the edit pending; clearing the flag here would let a
    // retrieve drop it without asking.
    EXPECT_TRUE(frmMain().changedFlag());

    box(kMaxSendBox).setText("4"); // equal is valid
    EXPECT_EQ(relationState(), (std::vector<bool>{false, true, true, true}));
    EXPECT_FALSE(device().relationInvalid());
}

TEST_F(DialogTest, AFillFromTheDeviceOrAFileClearsAWarningItsPairNoLongerDeserves)
{
    display();
    const QString file = dir.filePath("valid.dat");
    dialogs->answerFile(file);
    // Saved while both boxes show 5, so loading this file later brings back a pair that satisfies
    // the relation.
    device().SaveParameters(); // 5 / 5

    box(kMaxSendBox).setText("9");
    ASSERT_EQ(relationState(), kRelationBroken);
    // Answers the question whether the edited values may be dropped; without a Yes the retrieve
    // would leave the boxes alone.
    dialogs->answer(forms::MsgBoxResult::Yes);
    device().ReadParameters();
    EXPECT_EQ(times(), (QStringList{"5", "5"}));
    EXPECT_FALSE(device().relationInvalid());
    EXPECT_FALSE(warningShown());
    EXPECT_TRUE(frmMain().CommandButton(0).enabled());
    EXPECT_TRUE(sendToolEnabled());

    box(kMaxSendBox).setText("9");
    ASSERT_EQ(relationState(), kRelationBroken);
    dialogs->answer(forms::MsgBoxResult::Yes);
    // The answers are queued in the order the load asks for them: first whether to drop the edit,
    // then which file to open.
    dialogs->answerFile(file);
    frmMain().LoadParameters();
    // Apply is enabled too, unlike after a retrieve: the file's values are in the dialog but have
    // not been sent to the device.
    EXPECT_EQ(relationState(), (std::vector<bool>{false, true, true, true})) << "a loaded file is an edit to send";
    const int64_t from = lastJournalRow();
    device().WriteParameters();
    EXPECT_EQ(cpWritesSince(from), 2u);
}

TEST_F(DialogTest, ADevicePairThatBreaksTheRelationIsNotWarnedAboutAndCanBeSent)
{
    // 1260 = 2 x 600 + 60, so the hold time shows 2 against a maximum send time of 5. The relation
    // is judged on the user's edits and not on a fill, which is why both CPs can still be sent.
    setDeviceRaw("DebounceTime", 1260); // hold 2
    display();
    EXPECT_EQ(times(), (QStringList{"2", "5"}));
    EXPECT_FALSE(warningShown());
    EXPECT_FALSE(device().relationInvalid());
    const int64_t from = lastJournalRow();
    device().WriteParameters();
    EXPECT_EQ(cpWritesSince(from), 2u);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(DialogTest, SteppingKeepsTheMaximumSendTimeFromPassingTheHoldTime)
{
    display();
    // A step that would break the relation or leave 0 to 60 changes nothing: from 5/5 the send
    // time cannot go up nor the hold time down. An empty box counts as 0, so with hold 3 an empty
    // send time steps to 1, but with both empty that 1 would pass the hold time and the box stays
    // empty.
    const struct {
        QString hold, maxSend;
        int16_t index;
        bool up;
        QString after; // the stepped box's text
    } cases[] = {
        {"5", "5", kMaxSendBox, true, "5"},  {"5", "5", kHoldBox, false, "5"}, {"5", "5", kHoldBox, true, "6"},
        {"5", "5", kMaxSendBox, false, "4"}, {"60", "5", kHoldBox, true, "60"}, {"5", "0", kMaxSendBox, false, "0"},
        {"3", "", kMaxSendBox, true, "1"},   {"", "", kMaxSendBox, true, ""},    {"", "", kHoldBox, true, "1"},
    };
    for (const auto &c : cases) {
        box(kHoldBox).setText(c.hold);
        box(kMaxSendBox).setText(c.maxSend);
        device().StepControl(c.index, VbBool::fromBool(c.up));
        EXPECT_EQ(box(c.index).text(), c.after) << c.hold.toStdString() << "/" << c.maxSend.toStdString() << " box "
                                                << c.index << (c.up ? " up" : " down");
    }
    // Setting the boxes one after the other passes through pairs that break the relation, which
    // may show the warning but must not open a message.
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(DialogTest, TypingColoursAndStoresAndLeavingClampsWithAMessage)
{
    display();
    // While typing, the record follows the text even when it is too high: 75 gives 75 x 600 + 60 =
    // 45060 and a red box. Leaving the box brings it to 60 and the record to 36060. An empty text
    // counts as 0, and a comma is taken as the decimal sign, so "7,5" gives 4560 and is rewritten
    // as "7.5".
    const struct {
        int16_t index;
        QString typed;
        int32_t typedRaw;
        bool red;
        QString message, left;
        int32_t leftRaw;
    } cases[] = {
        {kHoldBox, "75", 45060, true,
         "The value 75 is too high. The valid range is from 0 up to 60.||Hold Timer is set to 60.", "60", 36060},
        {kHoldBox, "", 60, false, "", "0", 60},
        {kHoldBox, "7,5", 4560, false, "", "7.5", 4560},
        {kMaxSendBox, "61", 36600, true,
         "The value 61 is too high. The valid range is from 0 up to 60.||Heartbeat is set to 60.", "60", 36000},
    };
    for (const auto &c : cases) {
        dialogs->clear();
        // Each row starts with the highest hold time, so a send time clamped to 60 does not pass
        // it and the clamping message stays the only one.
        box(kHoldBox).setText("60");
        box(c.index).setText(c.typed);
        // Picks the record field that belongs to the box, as the boxes count in the other order
        // than the record's fields.
        int32_t CpMirrorRecord::*field = c.index == kHoldBox ? &CpMirrorRecord::DebounceTime : &CpMirrorRecord::Heartbeat;
        EXPECT_EQ(CpMirrorVar().*field, c.typedRaw) << c.typed.toStdString();
        EXPECT_EQ(box(c.index).foreColor() == kRed, c.red) << c.typed.toStdString();
        device().TextBox_LostFocus(c.index);
        EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.typed.toStdString();
        EXPECT_EQ(box(c.index).text(), c.left) << c.typed.toStdString();
        EXPECT_EQ(CpMirrorVar().*field, c.leftRaw) << c.typed.toStdString();
        if (!c.message.isEmpty())
            EXPECT_EQ(dialogs->last().icon, 48);
    }
    EXPECT_TRUE(frmMain().changedFlag());
}

TEST_F(DialogTest, ATyped75NotYetCorrectedStopsASendAtTheRangeCheck)
{
    display();
    const int64_t from = lastJournalRow();
    // The text is set without the box losing the focus, so the clamping has not happened yet. The
    // range check before the send has to catch 45060, which is above 36060.
    box(kHoldBox).setText("75");
    EXPECT_EQ(CpMirrorVar().DebounceTime, 45060);
    ASSERT_TRUE(frmMain().ActiveBar().chooseTool("WriteParameters"));
    EXPECT_EQ(messages(), QStringList{kOutOfRange});
    EXPECT_EQ(cpWritesSince(from), 0u);
}

TEST_F(DialogTest, RawValuesAtTheEdgesOfTheRange)
{
    // The check works on the raw values, not on the shown minutes: 36060 and 36061 both show 60,
    // but only the second is out of range and turns red.
    const struct {
        int32_t hold, maxSend;
        QStringList shown;
        bool valid;
        std::vector<bool> red;
    } cases[] = {
        {36060, 36060, {"60", "60"}, true, {false, false}}, {36061, 0, {"60", "0"}, false, {true, false}},
        {36060, 36001, {"60", "60"}, true, {false, false}}, {59, 0, {"0", "0"}, true, {false, false}},
        {0, 36061, {"0", "60"}, false, {false, true}},
    };
    display();
    for (const auto &c : cases) {
        dialogs->clear();
        setDeviceRaw("DebounceTime", c.hold);
        setDeviceRaw("Heartbeat", c.maxSend);
        // The colours are put back by hand so that a red box in this row comes from its own values
        // and is not left over from the row before.
        frmMain().TextBox(0).setForeColor(0);
        frmMain().TextBox(1).setForeColor(0);
        device().ReadParameters();
        EXPECT_EQ(times(), c.shown) << c.hold << "/" << c.maxSend;
        EXPECT_EQ(device().CheckValues().isTrue(), c.valid) << c.hold << "/" << c.maxSend;
        EXPECT_EQ((std::vector<bool>{box(0).foreColor() == kRed, box(1).foreColor() == kRed}), c.red);
        if (!c.valid)
            EXPECT_EQ(messages().last(), kOutOfRange);
    }
}

TEST_F(DialogTest, RetrieveAsksWithTheObjectsNameAfterAnEditAndNoLeavesEverything)
{
    display();
    box(kHoldBox).setText("9");
    setDeviceRaw("DebounceTime", 660);
    // With No, the typed 9 stays in the box and its 9 x 600 + 60 = 5460 in the record, though the
    // device now holds 660.
    dialogs->answer(forms::MsgBoxResult::No);
    device().ReadParameters();
    EXPECT_EQ(messages().last(), "Parameters have been changed !||Do you want to retrieve Parameters from OccupancySensor ?");
    EXPECT_EQ(box(kHoldBox).text(), "9");
    EXPECT_EQ(CpMirrorVar().DebounceTime, 5460);

    dialogs->answer(forms::MsgBoxResult::Yes);
    device().ReadParameters();
    // 660 / 600 = 1.1 shows as 1. Only now, with the device's values in the boxes, are the changed
    // flag and Apply reset.
    EXPECT_EQ(times(), (QStringList{"1", "5"}));
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_FALSE(frmMain().CommandButton(2).enabled());
    EXPECT_TRUE(frmMain().enabled());
    EXPECT_FALSE(frmMain().ProgressBar().visible());
}

TEST_F(DialogTest, SendWritesTheScaledTimesAndARefusedWriteIsNamedOnce)
{
    display();
    box(kHoldBox).setText("10");
    box(kMaxSendBox).setText("3");
    device().WriteParameters();
    EXPECT_EQ(deviceRaw("DebounceTime"), 6060);
    EXPECT_EQ(deviceRaw("Heartbeat"), 1800);
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_TRUE(messages().isEmpty());

    // The relation holds with 4 against 10, so only the refused write can fail this send. The
    // values are then read back, and the box falls from 4 to the 3 the device kept.
    box(kMaxSendBox).setText("4");
    refuse("cp", deviceCp("Heartbeat").id, "5", "put");
    device().WriteParameters();
    EXPECT_EQ(messages(), QStringList{"Some Parameters could not be sent to OccupancySensor :||Heartbeat||The dialog shows "
                                      "the values the device holds now."});
    EXPECT_EQ(times(), (QStringList{"10", "3"})) << "the device's own value, read back";
    // After a refused write the flag and Apply stay set, so the user can change the value and send
    // again without a fresh start.
    EXPECT_TRUE(frmMain().changedFlag());
    EXPECT_TRUE(frmMain().CommandButton(2).enabled());
    EXPECT_TRUE(frmMain().enabled());
}

TEST_F(DialogTest, AParameterFileHasTheRecordAtByte200AndOnlyItsOwnHeaderLoads)
{
    display();
    const QString file = dir.filePath("sensor.dat");
    dialogs->answerFile(file);
    device().SaveParameters();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Byte 200 counts from 1, so the record starts at offset 199, and its two four-byte fields end
    // the file: 199 + 8 = 207.
    ASSERT_EQ(bytes.size(), 207);
    // Each header text follows its two-byte length, low byte first: 13 for the name and 3 for
    // "1.0", which makes 2 + 13 + 2 + 3 = 20 bytes.
    EXPECT_EQ(bytes.left(20), QByteArray("\x0D\x00Varnel Hemlar\x03\x00" "1.0", 20));
    // The fields are stored low byte first and in record order: B8 0B is 3000 for Heartbeat and F4
    // 0B is 3060 for DebounceTime. The CPs on the device use the opposite byte order.
    EXPECT_EQ(bytes.mid(199), QByteArray("\xB8\x0B\x00\x00\xF4\x0B\x00\x00", 8));
    f.close();

    // Emptied so that the values checked after the load can only have come from the file.
    CpMirrorVar() = {};
    dialogs->answerFile(file);
    frmMain().LoadParameters();
    EXPECT_EQ(CpMirrorVar(), (CpMirrorRecord{3000, 3060}));

    QByteArray other = bytes;
    // The other name is also 13 characters long, so the length and the offsets still fit and the
    // name alone makes the file foreign. Its record is changed to 1 and 2, so values taken from it
    // by mistake would show.
    other.replace(2, 13, "Varnel Belrix");
    other.replace(199, 8, QByteArray("\x01\x00\x00\x00\x02\x00\x00\x00", 8));
    const QString otherFile = dir.filePath("other.dat");
    QFile o(otherFile);
    ASSERT_TRUE(o.open(QIODevice::WriteOnly));
    o.write(other);
    o.close();
    dialogs->clear();
    dialogs->answer(forms::MsgBoxResult::Yes);
    dialogs->answerFile(otherFile);
    frmMain().LoadParameters();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), "This Parameterset is not valid for this PlugIn.");
    EXPECT_EQ(CpMirrorVar(), (CpMirrorRecord{3000, 3060}));
}

} // namespace hemlartest

namespace hemlartest {

TEST_F(DialogTest, AHoldTimeTheDeviceCouldNotGiveIsMarkedAndLeftOutOfASend)
{
    answer = 1;
    // Two refusals are needed, because a single one is spent on the probe and the read after it
    // would still succeed.
    refuse("cp", deviceCp("DebounceTime").id, "5", "get", 2);
    display();
    EXPECT_EQ(box(kHoldBox).foreColor(), kRed);
    EXPECT_NE(box(kMaxSendBox).foreColor(), kRed);
    // 0 cannot pass any hold time, so the relation does not block the send while the hold time is
    // unknown.
    box(kMaxSendBox).setText("0");
    const int64_t from = lastJournalRow();
    device().WriteParameters();
    // Only Heartbeat goes out. Sending the hold time as well would overwrite the device's 3060
    // with a value that was not read from it.
    EXPECT_EQ(cpWritesSince(from), 1u);
    EXPECT_EQ(deviceRaw("Heartbeat"), 0);
    EXPECT_EQ(deviceRaw("DebounceTime"), 3060) << "the device keeps its own hold time";
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().contains("DebounceTime")) << messages().last().toStdString();

    box(kHoldBox).setText("7"); // an entry makes it known
    EXPECT_NE(box(kHoldBox).foreColor(), kRed);
    device().WriteParameters();
    // 7 x 600 + 60 = 4260: once typed, the hold time takes part in the send again.
    EXPECT_EQ(deviceRaw("DebounceTime"), 4260);
}

} // namespace hemlartest
