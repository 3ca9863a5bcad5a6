// Dumbrel end to end: the real network tool opens the real program's dialog on the demo receiver;
// the tests read and drive the dialog through the remote way into its forms and look at what
// reached the network database through the network tool.
#include "PlugInEndToEnd.h"

#include <QFile>
#include <QTest>

// GoogleTest finds this printer through the namespace of QString, which is the global one. It must
// therefore stay outside the unnamed namespace below, or failures would no longer print readable
// texts.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString kOutOfRange = QStringLiteral("One or more values read are out of range !||Please check the red marked values.");
// The demo receiver's values in box order: the dim speeds of channels 1 to 5 in percent, then
// their switch-off times.
const QStringList kShown{"75", "100", "20", "50", "0", "20", "60", "1", "30", "0"};

class EndToEnd : public plugintest::PlugInEndToEnd {
protected:
    EndToEnd() : PlugInEndToEnd(plugintest::readDeviceDescription(QStringLiteral(DUMBREL_DEMO_DEVICE))) {}

    // Boxes 0 to 9 in index order, so the result compares directly with kShown.
    QStringList boxes()
    {
        QStringList texts;
        for (int16_t i = 0; i < 10; ++i)
            texts << box(i);
        return texts;
    }
    QString preset() { return box(20); }
    // The journal rows after `from`, the receiver's items as "<object>/<item>".
    QStringList writesSince(qint64 from)
    {
        // Cutting the subsystem and device prefix leaves rows that name just object and item,
        // whatever the demo device is called.
        const plugintest::DeviceDescription &d = session.device();
        return journalSince(from).replaceInStrings(d.subsystem + u'/' + d.device + u'/', QString());
    }
    // The CPs and NVs of every channel, as "<object>/<item>".
    QString item(const QString &objectAndItem)
    {
        // Splits at the first slash: "IrChannel3/SwitchOffTimer" gives the object "IrChannel3" and
        // the item "SwitchOffTimer".
        return session.device().objectItemPath(objectAndItem.section(u'/', 0, 0), objectAndItem.section(u'/', 1));
    }
    // The raw value is a text of decimal bytes, high byte first: "78 33" is 78 * 256 + 33 = 20001.
    bool setCp(const QString &objectAndCp, const QString &raw) { return session.nettool({"cp-set", item(objectAndCp), raw}).exitCode == 0; }
    QString cp(const QString &objectAndCp) { return session.nettool({"cp-get", item(objectAndCp)}).out.trimmed(); }
    bool nvSet(const QString &objectAndNv, const QString &raw) { return session.nettool({"nv-set", item(objectAndNv), raw}).exitCode == 0; }
};

TEST_F(EndToEnd, TheDialogShowsTheChannelsAndApplyWritesEveryCpInOrderInsideTheModeBracket)
{
    openDialog();
    EXPECT_EQ(forms().get(kMain, "", -1, "Caption").toString(), "Receiver 1 / IrChannel1");
    EXPECT_EQ(boxes(), kShown);
    EXPECT_EQ(forms().get(kMain, "cmbIrGroup", -1, "Text").toString(), "C");
    EXPECT_EQ(preset(), "RECALL Preset 0");
    const qint64 from = session.lastJournalId();
    // Box 7 is 5 + 2, the switch-off timer of channel 3.
    forms().setText(kMain, "TextBox", 7, "45");
    EXPECT_TRUE(applyEnabled());
    forms().click(kMain, "CommandButton", 2);
    const QStringList rows = writesSince(from);
    QStringList order;
    // Other kinds of journal rows are dropped. Of the rest, the kind and the first word after it
    // are kept, enough to compare the order.
    for (const QString &r : rows)
        if (r.startsWith("cp-write") || r.startsWith("system-mode"))
            order << r.section(' ', 0, 1);
    // Thirteen rows are expected: the mode change, two CPs for each of the five channels, the
    // group of channel 1 alone, and the mode change back.
    QStringList expected{"system-mode System"};
    for (int c = 1; c <= 5; ++c)
        expected << QStringLiteral("cp-write IrChannel%1/DimSpeed").arg(c) << QStringLiteral("cp-write IrChannel%1/SwitchOffTimer").arg(c);
    expected << "cp-write IrChannel1/IrGroup" << "system-mode System";
    EXPECT_EQ(order, expected) << rows.join('\n').toStdString();
    // 45 minutes at 600 raw units each are 27000, which is 105 * 256 + 120.
    EXPECT_EQ(cp("IrChannel3/SwitchOffTimer"), "105 120");
    EXPECT_EQ(cp("IrChannel1/IrGroup"), "2");
    EXPECT_FALSE(applyEnabled());
    EXPECT_TRUE(session.messages().isEmpty()) << session.messages().join('\n').toStdString();
    closeDialog();
}

TEST_F(EndToEnd, AValueOutOfRangeIsRefusedAndNothingIsWritten)
{
    ASSERT_TRUE(setCp("IrChannel2/DimSpeed", "78 33")); // 20001
    // The two range messages, one after opening and one on Apply, each take an "ok".
    session.scriptAnswers({"ok", "ok", "yes"});
    openDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.messages().size() == 1; }, 5000)) << "the first paint checks";
    EXPECT_EQ(forms().get(kMain, "TextBox", 1, "ForeColor").toInt(), 255);
    const qint64 from = session.lastJournalId();
    // This edit is valid and in another box, so the refusal that follows is due to channel 2's
    // untouched value.
    forms().setText(kMain, "TextBox", 0, "10");
    forms().click(kMain, "CommandButton", 2);
    EXPECT_EQ(session.messages(), (QStringList{kOutOfRange, kOutOfRange}));
    EXPECT_TRUE(writesSince(from).filter("cp-write").isEmpty()) << writesSince(from).join('\n').toStdString();
    closeDialog();
}

TEST_F(EndToEnd, AnInvalidGroupIsShownRedAndNotSent)
{
    // The list ends at G with 6, so 7 is the first value without a letter. The combo box then
    // shows "A" in red, although "A" is not what the device holds.
    ASSERT_TRUE(setCp("IrChannel1/IrGroup", "7"));
    session.scriptAnswers({"ok"});
    openDialog();
    EXPECT_EQ(forms().get(kMain, "cmbIrGroup", -1, "Text").toString(), "A");
    EXPECT_EQ(forms().get(kMain, "cmbIrGroup", -1, "ForeColor").toInt(), 255);
    const qint64 from = session.lastJournalId();
    menu("WriteParameters");
    EXPECT_EQ(session.messages(), QStringList{"Ir Group contains an invalid Value !||Parameters are not sent."});
    EXPECT_TRUE(writesSince(from).filter("cp-write").isEmpty());
    closeDialog();
}

TEST_F(EndToEnd, ARefusedWriteIsNamedOnceAndTheChangeStays)
{
    // Box 7 is channel 3's timer. The last argument is the device's own value for it, the same "1"
    // that kShown has at index 7.
    refusedWriteIsNamedOnce("IrChannel3/SwitchOffTimer", 7, "45",
                            "Some Parameters could not be sent to IrChannel1 :||SwitchOffTimer 3||The dialog shows the "
                            "values the device holds now.",
                            "1");
}

TEST_F(EndToEnd, CommandsShowLiveWithoutMarkingAChange)
{
    openDialog();
    // The first byte selects the word, 1 for LEARN, and the second is the preset number. The
    // update arrives some time after the write, hence the wait below.
    ASSERT_TRUE(nvSet("IrPreset/nvoPresetCommand", "1 9"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return preset() == "LEARN Preset 9"; }, 2000)) << preset().toStdString();
    EXPECT_FALSE(applyEnabled());
    closeDialog();
}

TEST_F(EndToEnd, AnOffLineStartShowsNotConnected)
{
    // The refused put is the one on the system object's mode property, which decides gOnLine.
    // Reading the CPs does not depend on it, so the boxes are filled all the same.
    injectFault("system", "5", "put");
    openDialog();
    EXPECT_EQ(boxes(), kShown);
    EXPECT_EQ(preset(), "Not Connected");
    ASSERT_TRUE(nvSet("IrPreset/nvoPresetCommand", "1 9"));
    // An absent change offers no condition to wait for, so the test gives the update a fixed time
    // to arrive.
    QTest::qWait(300);
    EXPECT_EQ(preset(), "Not Connected");
    closeDialog();
}

TEST_F(EndToEnd, AParameterFileHasTheFiveChannelsFromByte200AndLoadsBack)
{
    const QString file = session.filePath("receiver.dat");
    // The file name is scripted twice, for the save and for the load, because both dialogs take
    // their answers from this one list.
    session.scriptAnswers({file, "yes", file, "yes"});
    openDialog();
    menu("SaveFile");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), 269);
    // Channel 5's dim speed is "0" in the file. Changing it first means that only a real load can
    // bring kShown back.
    forms().setText(kMain, "TextBox", 4, "9");
    menu("OpenFile");
    EXPECT_EQ(boxes(), kShown);
    EXPECT_TRUE(applyEnabled()) << "a loaded file is an edit to send";
    closeDialog();
}

} // namespace
