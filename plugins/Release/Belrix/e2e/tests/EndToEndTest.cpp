// Belrix end to end: the real network tool opens the real program's dialog on the demo sensor; the
// tests read and drive the dialog through the remote way into its forms and look at what reached
// the network database through the network tool.
#include "PlugInEndToEnd.h"

#include <QFile>
#include <QTest>

// Lets a failed expectation print a QString as quoted text; the test library finds this overload
// through the type's own namespace, the global one.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString kBlock = QStringLiteral("Demo/Floor 1/Sensor 1/TempSensor/");
const QString kOutOfRange = QStringLiteral("One or more values read are out of range !||Please check the red marked values.");

class EndToEnd : public plugintest::PlugInEndToEnd {
protected:
    EndToEnd() : PlugInEndToEnd(plugintest::readDeviceDescription(QStringLiteral(BELRIX_DEMO_DEVICE))) {}

    // The texts of the five value boxes in index order: delta, shortest and longest send time,
    // offset, gain.
    QStringList boxes()
    {
        QStringList texts;
        for (int16_t i = 0; i < 5; ++i)
            texts << box(i);
        return texts;
    }
};

TEST_F(EndToEnd, TheDialogShowsTheDevicesValuesAndApplyWritesEveryCpInOrder)
{
    openDialog();
    EXPECT_EQ(forms().get(kMain, "", -1, "Caption").toString(), "Sensor 1 / TempSensor");
    EXPECT_EQ(boxes(), (QStringList{"0.8", "2", "30", "0.5", "3"}));
    // Only journal rows after this id are looked at, which leaves out what opening the dialog
    // caused.
    const qint64 from = session.lastJournalId();
    forms().setText(kMain, "TextBox", 2, "45");
    EXPECT_TRUE(applyEnabled());
    forms().click(kMain, "CommandButton", 2);
    const QStringList writes = journalSince(from).filter("cp-write");
    ASSERT_EQ(writes.size(), 5) << journalSince(from).join('\n').toStdString();
    const char *const order[] = {"minDeltaTemp", "minSendTime", "maxSendTime", "offsetTemp", "Gain"};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(writes[i].contains(order[i])) << writes[i].toStdString();
    // 45 minutes times 600 is 27000, and 105 * 256 + 120 gives the same number, high byte first.
    EXPECT_EQ(session.cp("maxSendTime"), "105 120");
    // Multiplier 3 and divider 1, each in two bytes.
    EXPECT_EQ(session.cp("Gain"), "0 3 0 1");
    EXPECT_FALSE(applyEnabled());
    EXPECT_TRUE(session.messages().isEmpty()) << session.messages().join('\n').toStdString();
    closeDialog();
}

TEST_F(EndToEnd, ANegativeOffsetIsRefusedAndNothingIsWritten)
{
    // 255 156 is 65436 unsigned and -100 with its sign, an offset of -1.00 that the record check
    // refuses.
    ASSERT_TRUE(session.setCp("offsetTemp", "255 156"));
    session.scriptAnswers({"ok", "ok", "yes"});
    openDialog();
    // The first paint reports the bad value some time after the dialog opens. Waiting for it keeps
    // that message apart from the one the send brings, so both can be counted below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.messages().size() == 1; }, 5000)) << "the first paint checks";
    const qint64 from = session.lastJournalId();
    forms().setText(kMain, "TextBox", 0, "1.0");
    menu("WriteParameters");
    EXPECT_EQ(session.messages(), (QStringList{kOutOfRange, kOutOfRange}));
    EXPECT_TRUE(journalSince(from).isEmpty()) << journalSince(from).join('\n').toStdString();
    closeDialog();
}

TEST_F(EndToEnd, ARefusedWriteIsNamedOnceAndTheChangeStays)
{
    // Box 2 is set to 45 while the write of maxSendTime is refused; afterwards the box shows 30
    // again, the value the device kept.
    refusedWriteIsNamedOnce("maxSendTime", 2, "45",
                            "Some Parameters could not be sent to TempSensor :||maxSendTime||The dialog shows the values "
                            "the device holds now.",
                            "30");
}

TEST_F(EndToEnd, TheTemperatureShowsLiveWithoutMarkingAChange)
{
    openDialog();
    // 8 102 is 8 * 256 + 102 = 2150, or 21.50 degrees; the slider takes whole degrees, and the
    // half goes to the even 22.
    ASSERT_EQ(session.nettool({"nv-set", kBlock + "nvoTemperature", "8 102"}).exitCode, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return forms().text(kMain, "txtTemperature", -1) == "21.5"; }, 2000));
    EXPECT_EQ(forms().get(kMain, "sldTemperature", -1, "Value").toInt(), 22);
    EXPECT_FALSE(applyEnabled());
    closeDialog();
}

TEST_F(EndToEnd, AnOffLineStartShowsNoLiveValues)
{
    // Refusing the write of the mode property makes Display go on without live values, while the
    // parameters are still read.
    injectFault("system", "5", "put");
    openDialog();
    EXPECT_EQ(boxes(), (QStringList{"0.8", "2", "30", "0.5", "3"}));
    ASSERT_EQ(session.nettool({"nv-set", kBlock + "nvoTemperature", "8 102"}).exitCode, 0);
    // A missing update cannot be waited for, so the test gives it a fixed time in which it would
    // have shown.
    QTest::qWait(300);
    EXPECT_EQ(forms().text(kMain, "txtTemperature", -1), "N. C.");
    closeDialog();
}

TEST_F(EndToEnd, AParameterFileHasTheRecordFromByte200AndLoadsBack)
{
    const QString file = session.filePath("sensor.dat");
    session.scriptAnswers({file, "yes", file, "yes"});
    openDialog();
    menu("SaveFile");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // 199 bytes stand before the record, which takes 26: two leading bytes and six fields of four
    // bytes.
    EXPECT_EQ(f.size(), 225);
    // Changed after the save, so the 3 seen below can only come from the loaded file.
    forms().setText(kMain, "TextBox", 4, "9");
    menu("OpenFile");
    EXPECT_EQ(boxes(), (QStringList{"0.8", "2", "30", "0.5", "3"}));
    EXPECT_TRUE(applyEnabled()) << "a loaded file is an edit to send";
    closeDialog();
}

} // namespace
