// Cordane end to end: the real network tool opens the real program's dialog on its demo device in
// a process of its own; the tests read and drive the dialog through the remote way into its forms,
// as a user would, and look at what reached the network database through the network tool.
#include "PlugInEndToEnd.h"

#include <QFile>
#include <QJsonObject>
#include <QtEndian>

using namespace plugintest;
using namespace outproc_test;

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString kMain = QStringLiteral("frmMain");
// The record in the parameter file: 23 signed fields of 4 bytes, little-endian, from offset 199 on.
constexpr int kFileSize = 291;
enum Field { kDefaultOn = 0, kReserved1 = 6, kReserved2 = 9, kSlaveOffSet = 14, kScene3Inactive = 19 };
qint32 field(const QByteArray &file, Field f) { return qFromLittleEndian<qint32>(file.constData() + 199 + 4 * f); }
void setField(QByteArray &file, Field f, qint32 v) { qToLittleEndian(v, file.data() + 199 + 4 * f); }

class CordaneEndToEnd : public PlugInEndToEnd {
protected:
    CordaneEndToEnd() : PlugInEndToEnd(readDeviceDescription(QStringLiteral(CORDANE_DEMO_DEVICE))) {}
    // Journal rows with the block's items named without the device's path.
    QStringList shortRows(QStringList rows)
    {
        const DeviceDescription &d = session.device();
        return rows.replaceInStrings(d.subsystem + '/' + d.device + '/' + d.block + '/', QString());
    }
    QStringList rowsSince(qint64 from) { return shortRows(journalSince(from)); }
};

} // namespace

TEST_F(CordaneEndToEnd, TheDialogShowsTheDevicesValuesAndSendWritesItsCpsInOrderWhileTheModeIsOne)
{
    openDialog();
    EXPECT_EQ(forms().get(kMain, "", -1, "Caption").toString(), "Channels 1 / LightController");
    struct Shown {
        int16_t box;
        const char *text;
    } shown[] = {{0, "80"}, {1, "6"}, {2, "20"}, {3, "10"}, {4, "40"}, {5, "150"}, {6, "3"}, {7, "900"},
                 {8, "12"}, {9, "1200"}, {11, "-25"}, {12, "90"}, {13, "60"}, {14, "35"}, {15, "10"}};
    for (const Shown &s : shown)
        EXPECT_EQ(box(s.box), s.text) << s.box;
    EXPECT_TRUE(property("OptionButton", 0, "Value").toBool()); // daylight switching
    EXPECT_TRUE(property("OptionButton", 3, "Value").toBool()); // "Always Switch On": the flag 0
    EXPECT_FALSE(applyEnabled());

    const QStringList rows = shortRows(sendEditInsideModeBracket(0, "40"));
    QStringList written;
    for (const QString &row : rows)
        written << row.section(' ', 0, 1);
    // The standby timer before the delay timer; the presets element by element.
    EXPECT_EQ(written, QStringList({"cp-write DefaultOn", "cp-write Heartbeat", "cp-write OccupancyDelayTimer",
                                    "cp-write OccupancyHoldTimer", "cp-write OccupancyStandbyValue",
                                    "cp-write OccupancyManualAlwaysEnabled", "cp-write DaylightSwitchOnLevel",
                                    "cp-write DaylightSwitchOnDelay", "cp-write DaylightSwitchOffLevel",
                                    "cp-write DaylightSwitchOffDelay", "cp-write DaylightMaxLuxLevel",
                                    "cp-write DaylightMaintainedLuxLevel", "cp-write SlaveOffSet", "cp-write Scene",
                                    "cp-write Scene", "cp-write Scene", "cp-write Scene"}));
    EXPECT_TRUE(rows.contains("cp-write DefaultOn 00 28"));
    EXPECT_EQ(session.cp("DefaultOn"), "0 40");
    EXPECT_EQ(session.cp("SlaveOffSet"), "255 231");
    EXPECT_EQ(session.cp("OccupancyManualAlwaysEnabled"), "0");
    EXPECT_EQ(session.cp("Scene"), "0 90 0 60 0 35 0 10");
    EXPECT_EQ(box(11), "-25"); // read back signed
    EXPECT_FALSE(applyEnabled());
    EXPECT_TRUE(session.messages().isEmpty()) << session.messages().join('\n').toStdString();

    // The close box: nothing is asked, the program ends with its window.
    EXPECT_TRUE(forms().unload(kMain));
    EXPECT_TRUE(session.waitForProgramEnd());
}

TEST_F(CordaneEndToEnd, AValueOutOfRangeIsRefusedAndNothingIsWritten)
{
    // The refusal's message, then Yes to quitting with the edit unsent.
    session.scriptAnswers({"ok", "yes"});
    openDialog();
    const qint64 from = session.lastJournalId();
    forms().setText(kMain, "TextBox", 0, "150");
    EXPECT_EQ(property("TextBox", 0, "ForeColor").toInt(), 255);
    // Send from the menu (the box keeps the focus): the record check refuses it.
    menu("WriteParameters");
    EXPECT_EQ(session.messages(), QStringList{"One or more values read are out of range !||Please check the red marked values."});
    EXPECT_TRUE(rowsSince(from).filter("cp-write").isEmpty());
    EXPECT_TRUE(forms().unload(kMain));
    EXPECT_TRUE(session.waitForProgramEnd()) << session.messages().join('\n').toStdString();
    EXPECT_EQ(session.cp("DefaultOn"), "0 80");
}

TEST_F(CordaneEndToEnd, ACpWriteRefusedByTheDeviceIsNamedOnceAndTheEditStays)
{
    // The failed-write message, then Yes to quitting with the edit unsent.
    session.scriptAnswers({"ok", "yes"});
    openDialog();
    injectFault("cp", "5", "put", "DefaultOn");
    const qint64 from = session.lastJournalId();
    forms().setText(kMain, "TextBox", 0, "40");
    forms().setText(kMain, "TextBox", 11, "-30");
    forms().click(kMain, "CommandButton", 2); // Apply

    const QStringList messages = session.messages();
    ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
    EXPECT_EQ(messages[0], "Some Parameters could not be sent to LightController :||DefaultOn||"
                           "The dialog shows the values the device holds now.");
    // The other CPs were written all the same; the dialog shows what the device holds.
    const QStringList written = rowsSince(from).filter("cp-write");
    EXPECT_TRUE(written.filter("DefaultOn").isEmpty()) << written.join('\n').toStdString();
    EXPECT_TRUE(written.contains("cp-write SlaveOffSet ff e2"));
    EXPECT_EQ(session.cp("DefaultOn"), "0 80");
    EXPECT_EQ(box(0), "80");
    EXPECT_EQ(box(11), "-30");
    // Still an edit: Apply stays enabled and closing asks.
    EXPECT_TRUE(applyEnabled());
    EXPECT_TRUE(forms().unload(kMain));
    EXPECT_TRUE(session.waitForProgramEnd());
    EXPECT_EQ(session.messages().size(), 2);
}

TEST_F(CordaneEndToEnd, AParameterFileSavedHasTheRecordsSizeAndLoadsBackByteForByte)
{
    const QString first = session.filePath("first.dat"), second = session.filePath("second.dat");
    // Save, Open, Save again, the question on closing.
    session.scriptAnswers({first, first, second, "yes"});
    openDialog();
    menu("SaveFile");
    QByteArray saved = fileBytes(first);
    ASSERT_EQ(saved.size(), kFileSize);
    EXPECT_EQ(saved.mid(2, 14), "Varnel Cordane");
    EXPECT_EQ(field(saved, kDefaultOn), 80);
    EXPECT_EQ(field(saved, kSlaveOffSet), -25);

    // The file as another dialog left it: the fields that never reach the device included.
    setField(saved, kDefaultOn, 55);
    setField(saved, kReserved1, 0x11223344);
    setField(saved, kReserved2, -5);
    setField(saved, kScene3Inactive, 1);
    QFile edited(first);
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write(saved);
    edited.close();

    menu("OpenFile");
    EXPECT_EQ(box(0), "55");
    EXPECT_EQ(box(11), "-25");
    EXPECT_EQ(property("CheckBox", 14, "Value").toInt(), 0); // the third preset unused ...
    EXPECT_FALSE(property("TextBox", 14, "Enabled").toBool()); // ... and its level disabled
    EXPECT_TRUE(applyEnabled()); // a loaded file counts as a change until it is sent

    menu("SaveFile");
    EXPECT_EQ(fileBytes(second), saved);
    EXPECT_EQ(shownKinds(), (QStringList{"Save", "Open", "Save"}));
    EXPECT_TRUE(forms().unload(kMain));
    EXPECT_TRUE(session.waitForProgramEnd());
}

TEST_F(CordaneEndToEnd, ALampUpdateWrittenByTheNetworkToolShowsLiveWithoutMarkingAChange)
{
    openDialog();
    EXPECT_EQ(box(16), "N.C.");
    const QString lamp = session.device().itemPath("nvoLampValue");
    ASSERT_EQ(session.nettool({"nv-set", lamp, "101 1"}).exitCode, 0);
    EXPECT_TRUE(waitUntil([&] { return box(16) == "On" && box(17) == "50.5"; }, 10000)) << box(16).toStdString();
    ASSERT_EQ(session.nettool({"nv-set", lamp, "20 255"}).exitCode, 0);
    EXPECT_TRUE(waitUntil([&] { return box(16) == "Off" && box(17) == "10.0"; }, 10000)) << box(16).toStdString();
    EXPECT_FALSE(applyEnabled());

    // OK with nothing changed sends nothing and ends the program.
    const qint64 from = session.lastJournalId();
    forms().click(kMain, "CommandButton", 0);
    EXPECT_TRUE(session.waitForProgramEnd());
    EXPECT_TRUE(rowsSince(from).filter("cp-write").isEmpty());
    EXPECT_TRUE(session.messages().isEmpty());
}

TEST_F(CordaneEndToEnd, AnOffLineStartSaysTheInterfaceCannotBeReachedAndStillShowsTheValues)
{
    session.scriptAnswers({"ok"});
    // The mode property, the on-line probe, is refused.
    injectFault("system", "5", "put");
    openDialog();
    EXPECT_EQ(session.messages(), QStringList{"Can not access the Interface.||(Interface already in use or not present.)"});
    EXPECT_EQ(box(16), "N.C.");
    EXPECT_EQ(box(17), "N.C.");
    EXPECT_EQ(box(0), "80");
    EXPECT_FALSE(applyEnabled());
    EXPECT_TRUE(forms().unload(kMain));
    EXPECT_TRUE(session.waitForProgramEnd());
}
