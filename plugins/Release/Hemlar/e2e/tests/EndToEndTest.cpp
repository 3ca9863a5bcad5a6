// Hemlar end to end: the real network tool opens the real program's dialog on the demo occupancy
// sensor; the tests read and drive the dialog through the remote way into its forms and look at
// what reached the network database through the network tool.
#include "PlugInEndToEnd.h"

#include <QRegularExpression>
#include <QTest>

// Lets GoogleTest print a QString as readable text. It stands in the global namespace, beside
// QString, so that argument-dependent lookup finds it.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString kBlock = QStringLiteral("Demo/Floor 1/Occupancy 1/OccupancySensor/");
const QString kOccupancy = kBlock + QStringLiteral("nvoOccupancy");

class EndToEnd : public plugintest::PlugInEndToEnd {
protected:
    EndToEnd() : PlugInEndToEnd(plugintest::readDeviceDescription(QStringLiteral(HEMLAR_DEMO_DEVICE))) {}

    // Hold time first, then the maximum send time, as the boxes are indexed.
    QStringList times() { return {box(0), box(1)}; }
    QString state() { return box(2); }
    // The CP writes and mode changes after journal row `from`, as "kind object detail".
    QStringList writesSince(qint64 from)
    {
        // The anchor and the closing blank keep only rows whose kind is exactly one of the two.
        return journalSince(from).filter(QRegularExpression(QStringLiteral("^(cp-write|system-mode) ")));
    }
};

// Only the send time is edited, yet both CPs go out, because WriteSettings sends the whole record.
TEST_F(EndToEnd, TheDialogShowsTheDevicesValuesAndSendWritesHoldThenSendTimeInsideTheModeBracket)
{
    openDialog();
    EXPECT_EQ(forms().get(kMain, "", -1, "Caption").toString(), "Occupancy 1 / OccupancySensor");
    EXPECT_EQ(times(), (QStringList{"10", "3"}));
    EXPECT_EQ(state(), "Area Is Occupied");
    const qint64 from = session.lastJournalId();
    forms().setText(kMain, "TextBox", 1, "5");
    EXPECT_TRUE(applyEnabled());
    menu("WriteParameters");
    const QStringList writes = writesSince(from);
    // An assertion, since the lines below index four rows.
    ASSERT_EQ(writes.size(), 4) << writes.join('\n').toStdString();
    EXPECT_TRUE(writes[0].startsWith("system-mode") && writes[0].endsWith(" 1")) << writes[0].toStdString();
    EXPECT_TRUE(writes[1].startsWith("cp-write") && writes[1].contains("DebounceTime")) << writes[1].toStdString();
    EXPECT_TRUE(writes[2].startsWith("cp-write") && writes[2].contains("Heartbeat")) << writes[2].toStdString();
    // Only the kind of the closing mode change is checked, not the mode it sets.
    EXPECT_TRUE(writes[3].startsWith("system-mode")) << writes[3].toStdString();
    // The device bytes are high byte first: 23 x 256 + 172 = 6060 is 10.1 minutes, and 11 x 256 +
    // 184 = 3000 is 5 minutes without the extra tenth.
    EXPECT_EQ(session.cp("DebounceTime"), "23 172");
    EXPECT_EQ(session.cp("Heartbeat"), "11 184");
    EXPECT_FALSE(applyEnabled());
    EXPECT_TRUE(session.messages().isEmpty()) << session.messages().join('\n').toStdString();
    closeDialog();
}

TEST_F(EndToEnd, AValueOutOfRangeIsRefusedAndNothingIsWritten)
{
    // One above the limit of 36060: 140 x 256 + 221 = 36061. Dividing by 600 drops the remainder,
    // so the box shows a harmless-looking 60 and only the raw value gives the fault away.
    ASSERT_TRUE(session.setCp("DebounceTime", "140 221")); // 36061, shown as 60
    session.scriptAnswers({"ok", "ok", "ok", "yes"});
    openDialog();
    // The first message comes with the first paint, after the dialog has opened, so it is waited
    // for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.messages().size() == 1; }, 5000)) << "the first paint checks";
    EXPECT_EQ(property("TextBox", 0, "ForeColor").toInt(), 255);
    const qint64 from = session.lastJournalId();
    // This edits the other box on purpose: typing into the hold box would replace the raw 36061
    // and remove the fault.
    forms().setText(kMain, "TextBox", 1, "4");
    forms().click(kMain, "CommandButton", 2);
    menu("WriteParameters");
    // Three equal messages: one from the first paint, one from Apply and one from the menu's Send.
    EXPECT_EQ(session.messages(), QStringList(3, "One or more values read are out of range !||Please check the red "
                                                 "marked values."));
    EXPECT_TRUE(writesSince(from).isEmpty()) << writesSince(from).join('\n').toStdString();
    closeDialog();
}

TEST_F(EndToEnd, AHeartbeatAboveTheHoldTimeDisablesSendUntilCorrected)
{
    session.scriptAnswers({"yes"});
    openDialog();
    // 12 exceeds the hold time of 10, so the change handler's mutualCheck shows the warning at
    // once, without the box being left.
    forms().setText(kMain, "TextBox", 1, "12");
    EXPECT_TRUE(property("lblMessage", -1, "Visible").toBool());
    EXPECT_FALSE(property("CommandButton", 0, "Enabled").toBool());
    EXPECT_FALSE(applyEnabled());
    const qint64 from = session.lastJournalId();
    EXPECT_ANY_THROW(menu("WriteParameters")) << "the menu's Send is disabled";
    EXPECT_TRUE(writesSince(from).isEmpty());
    // Equal times are allowed, as mutualCheck objects only to a hold time below the send time.
    forms().setText(kMain, "TextBox", 0, "12");
    EXPECT_FALSE(property("lblMessage", -1, "Visible").toBool());
    EXPECT_TRUE(applyEnabled());
    closeDialog();
}

TEST_F(EndToEnd, ARefusedWriteIsNamedOnceAndTheChangeStays)
{
    // Heartbeat is the second CP written, so its refusal comes after the hold time's turn. The 5
    // is typed into box 1, where the demo device starts with 3.
    refusedWriteIsNamedOnce("Heartbeat", 1, "5",
                            "Some Parameters could not be sent to OccupancySensor :||Heartbeat||The dialog shows the "
                            "values the device holds now.",
                            "3");
}

TEST_F(EndToEnd, TheOccupancyShowsLiveUnderTheTagTheNvHandsOut)
{
    // The tag is set before the dialog opens because Display reads it from the NV when it
    // activates the updates.
    ASSERT_EQ(session.nettool({"nv-tag", kOccupancy, "4321"}).exitCode, 0);
    openDialog();
    ASSERT_EQ(session.nettool({"nv-set", kOccupancy, "3"}).exitCode, 0);
    // The update arrives asynchronously; value 3 selects the fourth state text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state() == "Area is temporarily Unoccupied"; }, 2000));
    // A live state is no edit, so Apply stays disabled.
    EXPECT_FALSE(applyEnabled());
    closeDialog();
}

TEST_F(EndToEnd, AnUnreadableOccupancyAtStartUpShowsNotConnected)
{
    // Member 20 is the value ShowOccupancyState reads. Its failure leads to the text for an
    // unconnected NV while the other steps of the opening go on.
    injectFault("nv", "20", "get", "nvoOccupancy");
    openDialog();
    EXPECT_EQ(state(), "Not Connected");
    EXPECT_EQ(times(), (QStringList{"10", "3"})) << "the values are read all the same";
    closeDialog();
}

TEST_F(EndToEnd, AParameterFileHasTheRecordAtByte200AndLoadsBack)
{
    const QString file = session.filePath("sensor.dat");
    session.scriptAnswers({file, "yes", file, "yes"});
    openDialog();
    menu("SaveFile");
    const QByteArray bytes = fileBytes(file);
    // 199 bytes stand before the record and its two fields take four bytes each: 199 + 8 = 207.
    ASSERT_EQ(bytes.size(), 207);
    // Byte 200 counted from one is offset 199. The file is low byte first, unlike the device: 08
    // 07 is 0x0708 = 1800, the send time of 3 minutes, and AC 17 is 0x17AC = 6060, the hold time.
    // The explicit length is needed because the data contains zero bytes.
    EXPECT_EQ(bytes.mid(199), QByteArray("\x08\x07\x00\x00\xAC\x17\x00\x00", 8)); // 1800, 6060
    // Moves the hold time away from the saved 10, so that the load has something to restore.
    forms().setText(kMain, "TextBox", 0, "20");
    menu("OpenFile");
    EXPECT_EQ(times(), (QStringList{"10", "3"}));
    EXPECT_TRUE(applyEnabled()) << "a loaded file is an edit to send";
    closeDialog();
}

} // namespace
