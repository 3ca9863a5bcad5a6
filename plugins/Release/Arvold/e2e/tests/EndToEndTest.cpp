// Arvold end to end: the real network tool opens the real program's dialog on a demo network, and
// the tests read and drive the dialog through the remote way into its forms, as a user would, and
// look at what reached the network database through the network tool.
#include "ArvoldProcess.h"
#include "PlugInEndToEnd.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QtEndian>

using namespace arvoldsupport;
using namespace outproc_test;

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString kMain = QStringLiteral("frmMain");

// The CPs in the order Send writes them; an array CP is written element by element.
QStringList cpWriteOrder()
{
    const QStringList cps{
        "DefaultOn", "SlaveOffsetEnabled", "SlaveOffSet", "Heartbeat", "PowerOnValue", "InvertedOutput",
        "OccupancyAppSelect", "OccupancyDelayTimer", "OccupancyStandbyTimer", "OccupancyStandbyValue",
        "OccupancyOffValue", "OccupancyManualAlwaysEnabled", "OccupancyManualEnabledDisabledByClock",
        "OccupancyManualOnOffByClock", "DaylightAppSelect", "DaylightSwitchOnEnabled", "DaylightSwitchOnLevel",
        "DaylightSwitchOnDelay", "DaylightSwitchOffEnabled", "DaylightSwitchOffLevel", "DaylightSwitchOffDelay",
        "DaylightMaxLuxLevel", "DaylightMaintainedLuxLevel", "ClockScene", "ClockSceneUsed", "ClockFadeOffTimer",
        "ManualScene", "ManualSceneUsed", "ManualFadeOffTimer", "ManualPresetFadeTimer", "ManualAppSelect",
        "ManualOverworkTimer"};
    QStringList order;
    for (const QString &cp : cps)
        for (int i = 0; i < (cp.endsWith("Scene") || cp.endsWith("SceneUsed") ? 4 : 1); ++i)
            order << cp;
    return order;
}

class EndToEnd : public plugintest::PlugInEndToEnd {
protected:
    // The demo device holds values the defaults of the template do not have, so that the pages
    // show the device's own: Default On 80, slave offset -100, heartbeat 15 minutes, daylight
    // regulation, preset 2 unused.
    EndToEnd() : PlugInEndToEnd(plugintest::readDeviceDescription(QStringLiteral(ARVOLD_DEMO_DEVICE))) {}
};

} // namespace

TEST_F(EndToEnd, TheDialogShowsTheDevicesValuesAndSendWritesExactlyItsCpsWhileTheModeIsOne)
{
    openDialog();
    EXPECT_EQ(forms().get(kMain, "", -1, "Caption").toString(), "Controller 1 / LightController");
    EXPECT_EQ(box(0), "80");
    EXPECT_EQ(box(1), "-100");
    EXPECT_EQ(box(2), "15");
    EXPECT_TRUE(property("OptionButton", 8, "Value").toBool());  // daylight regulation
    EXPECT_TRUE(property("TextBox", 13, "Enabled").toBool());
    EXPECT_EQ(property("CheckBox", 14, "Value").toInt(), 1);     // used flag 0: checked
    EXPECT_EQ(property("CheckBox", 15, "Value").toInt(), 0);     // used flag 1: unchecked ...
    EXPECT_FALSE(property("TextBox", 15, "Enabled").toBool());   // ... and its level box disabled
    EXPECT_FALSE(applyEnabled());

    const QStringList rows = sendEditInsideModeBracket(0, "50");
    QStringList written;
    for (const QString &row : rows) {
        EXPECT_TRUE(row.startsWith("cp-write Floor 1/Controller 1/LightController/")) << row.toStdString();
        written << row.section('/', 3).section(' ', 0, 0);
    }
    EXPECT_EQ(written, cpWriteOrder());
    EXPECT_TRUE(rows.contains("cp-write Floor 1/Controller 1/LightController/DefaultOn 00 32"));
    EXPECT_EQ(session.cp("DefaultOn"), "0 50");
    EXPECT_EQ(session.cp("SlaveOffSet"), "255 156");
    EXPECT_EQ(session.cp("Heartbeat"), "35 40");
    EXPECT_EQ(box(0), "50"); // read back and refilled
    EXPECT_FALSE(applyEnabled());
    EXPECT_TRUE(session.messages().isEmpty()) << session.messages().join('\n').toStdString();

    // The close box: nothing is asked, the program ends with its window.
    EXPECT_TRUE(forms().unload(kMain));
    EXPECT_TRUE(session.waitForProgramEnd());
}

TEST_F(EndToEnd, AValueOutOfRangeIsRefusedWithItsMessagesAndNothingIsSent)
{
    typedOutOfRangeIsRefusedThenClamped(
        {"150", "The value 150 % is too high. The valid range is from 0 up to 100 %.||Default On is set to 100 %.", "100",
         "DefaultOn", "0 80"});
}

TEST_F(EndToEnd, AParameterFileSavedAndLoadedRoundTripsTheRecord)
{
    const QString first = session.filePath("first.dat"), second = session.filePath("second.dat");
    // Save, the question before loading over changes, Open, Save again, the question on closing.
    session.scriptAnswers({first, "yes", first, second, "yes"});
    openDialog();
    menu("SaveFile");
    ASSERT_EQ(QFileInfo(first).size(), 379);
    const QByteArray saved = fileBytes(first);
    EXPECT_EQ(qFromLittleEndian<qint32>(saved.constData() + 199), 80);     // DefaultOn
    EXPECT_EQ(qFromLittleEndian<qint32>(saved.constData() + 199 + 8), -100); // SlaveOffSet

    forms().setText(kMain, "TextBox", 0, "42");
    forms().setText(kMain, "TextBox", 1, "7");
    menu("OpenFile");
    EXPECT_EQ(box(0), "80");
    EXPECT_EQ(box(1), "-100");
    EXPECT_EQ(box(2), "15");
    EXPECT_TRUE(applyEnabled()); // a loaded file counts as a change until it is sent

    menu("SaveFile");
    EXPECT_EQ(fileBytes(second), saved);

    EXPECT_EQ(shownKinds(), (QStringList{"Save", "MsgBox", "Open", "Save"}));
    EXPECT_TRUE(forms().unload(kMain));
    EXPECT_TRUE(session.waitForProgramEnd());
}

TEST_F(EndToEnd, ALampUpdateWrittenByTheNetworkToolShowsLiveWithoutMarkingAChange)
{
    openDialog();
    const QString lamp = QLatin1String(kDemoItemPrefix) + kLampNv;
    ASSERT_EQ(session.nettool({"nv-set", lamp, "150 1"}).exitCode, 0);
    EXPECT_TRUE(waitUntil([&] { return box(26) == "On" && box(27) == "75.0"; }, 10000)) << box(26).toStdString() << ' ' << box(27).toStdString();
    EXPECT_FALSE(applyEnabled());
    ASSERT_EQ(session.nettool({"nv-set", lamp, "1 0"}).exitCode, 0);
    EXPECT_TRUE(waitUntil([&] { return box(26) == "Off" && box(27) == "0.5"; }, 10000));
    EXPECT_FALSE(applyEnabled());

    // OK with nothing changed sends nothing and ends the program.
    const qint64 from = session.lastJournalId();
    forms().click(kMain, "CommandButton", 0);
    EXPECT_TRUE(session.waitForProgramEnd());
    EXPECT_TRUE(journalSince(from).filter("cp-write").isEmpty());
    EXPECT_TRUE(session.messages().isEmpty());
}
