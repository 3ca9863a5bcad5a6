// Fennick end to end: the real network tool opens the real program's dialog on the demo network,
// the tests read and drive the dialog through the remote way into its forms as a user would, and
// look at what reached the network database through the network tool.
#include "PlugInEndToEnd.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

using outproc_test::waitUntil;

// GoogleTest finds this by argument-dependent lookup and prints a QString as readable text in a
// failed comparison. QString lives in the global namespace, so the function must stay outside the
// unnamed one below.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The location label's 31 bytes as the journal shows them: `text`, then zeros.
QString labelHex(const QByteArray &text) { return (text + QByteArray(31 - text.size(), '\0')).toHex(' '); }

// The fixture ties the shared end-to-end steps to Fennick's demo device and adds short forms for
// its LED boxes and tabs.
class EndToEnd : public plugintest::PlugInEndToEnd {
protected:
    EndToEnd() : PlugInEndToEnd(plugintest::readDeviceDescription(QStringLiteral(FENNICK_DEMO_DEVICE))) {}

    // Gives 1 for a checked box and 0 for an unchecked one; the index is the LED function bit.
    int bit(int16_t i) { return property("CheckBox", i, "Value").toInt(); }
    // Positions count from 1 in strip order: LED functions, emergency state, location.
    void tab(int position) { forms().click(kMain, "tbs", -1, QString::number(position)); }
};

} // namespace

TEST_F(EndToEnd, TheDialogShowsTheDevicesValuesAndSendWritesBothCpsWhileTheModeIsOne)
{
    openDialog();
    EXPECT_EQ(forms().get(kMain, "", -1, "Caption").toString(), "Node 1 / NodeObject");
    EXPECT_EQ(property("tbs", -1, "Tabs.Count").toInt(), 3);
    // Bits 0, 15 and 13; the partners of 15 and 13 unusable.
    EXPECT_EQ(bit(0), 1);
    EXPECT_EQ(bit(15), 1);
    EXPECT_EQ(bit(13), 1);
    EXPECT_FALSE(property("CheckBox", 14, "Enabled").toBool());
    EXPECT_FALSE(property("CheckBox", 12, "Enabled").toBool());
    EXPECT_EQ(forms().text(kMain, "TextBox", 0), "Hall 2");
    EXPECT_EQ(forms().text(kMain, "TextBox", 17), "N. C.");
    EXPECT_FALSE(applyEnabled());

    // The mode is noted before anything is sent, since the last journal entry below must bring
    // back just this value.
    const QString modeBefore = lastSystemMode();
    const qint64 from = session.lastJournalId();
    // Adds bit 11 to the device's 0xA001, which gives 0xA801; the journal shows it high byte first
    // as "a8 01".
    forms().click(kMain, "CheckBox", 11);
    tab(3);
    forms().setText(kMain, "TextBox", 0, "Lobby");
    EXPECT_TRUE(applyEnabled());
    forms().click(kMain, "CommandButton", 2); // Apply

    const QString prefix = QStringLiteral("cp-write Floor 1/Node 1/NodeObject/");
    // The whole list is compared, so the order counts: both CPs are written after the mode goes to
    // 1 and before the old mode returns.
    EXPECT_EQ(journalSince(from), (QStringList{
                                      "system-mode System 1",
                                      prefix + "LocationLabel " + labelHex("Lobby"),
                                      prefix + "LedFunction a8 01",
                                      "system-mode System " + modeBefore,
                                  }));
    EXPECT_EQ(forms().text(kMain, "TextBox", 0), "Lobby"); // read back and refilled
    EXPECT_FALSE(applyEnabled());
    EXPECT_TRUE(session.messages().isEmpty()) << session.messages().join('\n').toStdString();
    closeDialog();
}

TEST_F(EndToEnd, AFileWhoseLedFunctionsLieOutsideSixteenBitsIsRefusedAndNothingIsSent)
{
    // The node has no value check: a value the device cannot hold is kept out when the file is read.
    const QString file = session.filePath("damaged.dat");
    QByteArray data;
    // Each header string follows its length as a 16-bit little-endian number. The two take 2 + 17
    // + 2 + 3 = 24 bytes, so 175 zeros fill the header up to offset 199.
    for (const QByteArray &s : {QByteArray("Varnel NodeObject"), QByteArray("1.0")}) {
        char n[2];
        qToLittleEndian(uint16_t(s.size()), n);
        data.append(n, 2).append(s);
    }
    data.append(QByteArray(199 - data.size(), '\0'));
    char le[4];
    // 65536 is the first value that needs a seventeenth bit.
    qToLittleEndian(qint32(65536), le);
    // The location that follows is well formed, two characters after their length, so the LED
    // value alone is the reason for refusal. The explicit size 4 is needed because the literal
    // contains a zero byte.
    data.append(le, 4).append("\x02\x00Xy", 4);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    // The file name answers the open dialog and "ok" the error message. The answers are in place
    // before the program starts.
    session.scriptAnswers({file, "ok"});
    openDialog();
    const qint64 from = session.lastJournalId();
    menu("OpenFile");
    ASSERT_EQ(session.messages().size(), 1);
    EXPECT_TRUE(session.messages()[0].startsWith("Disc Error : ")) << session.messages()[0].toStdString();
    EXPECT_EQ(bit(15), 1) << "the record is kept";
    EXPECT_FALSE(applyEnabled());
    forms().click(kMain, "CommandButton", 0); // OK without changes sends nothing
    EXPECT_TRUE(session.waitForProgramEnd());
    EXPECT_TRUE(journalSince(from).filter("cp-write").isEmpty());
}

TEST_F(EndToEnd, ACpWriteTheDeviceRefusesIsNamedOnceAndStaysAnEdit)
{
    // The fault hits writing only, so the dialog still opens with the value read from the device.
    injectFault("cp", "5", "put", "LedFunction");
    // One answer is for the message about the refused write, the other for the question on
    // closing, which comes because the edit is still unsent.
    session.scriptAnswers({"ok", "yes"});
    openDialog();
    const qint64 from = session.lastJournalId();
    forms().click(kMain, "CheckBox", 0);
    forms().click(kMain, "CommandButton", 2);
    // The location label is sent although nobody edited it, and it is the one write that gets
    // through.
    EXPECT_EQ(journalSince(from).filter("cp-write").size(), 1);
    ASSERT_EQ(session.messages().size(), 1);
    EXPECT_TRUE(session.messages()[0].contains("LedFunction")) << session.messages()[0].toStdString();
    EXPECT_EQ(bit(0), 1) << "the read-back shows what the device holds";
    EXPECT_TRUE(applyEnabled()) << "the changed flag stays set";
    closeDialog();
}

TEST_F(EndToEnd, AParameterFileSavedHoldsTheLabelsBytesAndLoadsBackIntoTheSameRecord)
{
    const QString file = session.filePath("node.dat");
    // Save, the question before loading over changes, Open, the question on closing.
    session.scriptAnswers({file, "yes", file, "yes"});
    openDialog();
    menu("SaveFile");
    // The header's 199 bytes, then 4 for the LED functions and 2 for the label's length, then the
    // label's 31 bytes.
    ASSERT_EQ(QFileInfo(file).size(), 199 + 6 + 31);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // 0xA001 is bits 15, 13 and 0. The length follows 4 bytes later at 203 and the text at 205.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 199), 0xA001);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 203), 31);
    EXPECT_EQ(bytes.mid(205, 7), QByteArray("Hall 2\0", 7));

    // Both fields are changed before loading, so the old values seen afterwards can only come from
    // the file.
    forms().click(kMain, "CheckBox", 15);
    tab(3);
    forms().setText(kMain, "TextBox", 0, "Lobby");
    menu("OpenFile");
    EXPECT_EQ(forms().text(kMain, "TextBox", 0), "Hall 2");
    EXPECT_EQ(bit(15), 1);
    EXPECT_TRUE(applyEnabled()); // a loaded file counts as a change until it is sent
    closeDialog();
}

TEST_F(EndToEnd, TheEmergencyStateShowsLiveAndActiveAndRestoreReachTheDevice)
{
    openDialog();
    tab(2);
    // The first number is the value in half percent, 200 for 100.0, and the second the state,
    // where anything but 0 shows "On".
    ASSERT_EQ(session.nettool({"nv-set", session.device().itemPath("nvoEmergencyState"), "200 1"}).exitCode, 0);
    // The update reaches the dialog in its own time, hence the wait. One handler call writes both
    // boxes, so waiting for the state is enough before the value is read.
    EXPECT_TRUE(waitUntil([&] { return forms().text(kMain, "TextBox", 17) == "On"; }, 10000));
    EXPECT_EQ(forms().text(kMain, "TextBox", 18), "100.0");
    ASSERT_EQ(session.nettool({"nv-set", session.device().itemPath("nvoEmergencyState"), "0 0"}).exitCode, 0);
    EXPECT_TRUE(waitUntil([&] { return forms().text(kMain, "TextBox", 17) == "Off"; }, 10000));
    // A reported state is not an edit and leaves Apply disabled.
    EXPECT_FALSE(applyEnabled());

    const qint64 from = session.lastJournalId();
    forms().click(kMain, "CommandButton", 4);
    forms().click(kMain, "CommandButton", 5);
    // Active sends the raw text "2\t2" and Restore "0\t0", each as two bytes and at once, without
    // Apply.
    EXPECT_EQ(journalSince(from).filter("nv-write"),
              (QStringList{"nv-write Floor 1/Node 1/NodeObject/nviEmergencyCmd 02 02",
                           "nv-write Floor 1/Node 1/NodeObject/nviEmergencyCmd 00 00"}));
    EXPECT_TRUE(session.messages().isEmpty()) << session.messages().join('\n').toStdString();
    closeDialog();
}

TEST_F(EndToEnd, AnOffLineStartShowsNotConnectedAndTheValuesAsUsual)
{
    // The fault is set before the dialog opens, so the start itself meets it, and "always" keeps
    // it in force for the whole run.
    ASSERT_EQ(session.nettool({"fault-add", "--access", "put", "--times", "always", "system", "5", "70"}).exitCode, 0);
    openDialog();
    // No update arrives, so the box keeps its design text, while the CPs are read as usual.
    EXPECT_EQ(forms().text(kMain, "TextBox", 17), "N. C.");
    EXPECT_EQ(forms().text(kMain, "TextBox", 0), "Hall 2");
    EXPECT_EQ(bit(15), 1);
    EXPECT_TRUE(session.messages().isEmpty()) << session.messages().join('\n').toStdString();
    closeDialog();
}
