// Gorvath end to end: the real network tool opens the real program's dialog on the demo network,
// the tests read and drive the dialog through the remote way into its forms as a user would, and
// look at what reached the network database through the network tool.
#include "PlugInEndToEnd.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

using outproc_test::waitUntil;

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The LonMark object of the device's second push button.
const QString kSecondButton = QStringLiteral("PushButton2");

class EndToEnd : public plugintest::PlugInEndToEnd {
protected:
    EndToEnd() : PlugInEndToEnd(plugintest::readDeviceDescription(QStringLiteral(GORVATH_DEMO_DEVICE))) {}

    // Push button `button`'s row of the command list: latest command, level.
    QStringList row(int button)
    {
        QStringList out;
        for (int column : {2, 3})
            out << property("lvwLatestCommand", -1, QStringLiteral("ListItems(%1).SubItems(%2)").arg(button).arg(column)).toString();
        return out;
    }
    // An item of push button 2's block, as the network tool names it.
    QString secondButtonItem(const QString &item) const
    {
        return session.device().objectItemPath(kSecondButton, item);
    }
};

} // namespace

TEST_F(EndToEnd, TheDialogShowsTheDevicesValuesAndSendWritesTheSixCpsWhileTheModeIsOne)
{
    openDialog();
    EXPECT_EQ(forms().get(kMain, "", -1, "Caption").toString(), "Push Button 1 / PushButton1");
    // Push button 1 from the demo description, push button 2 with the template's values.
    EXPECT_EQ(box(0), "50");
    EXPECT_EQ(box(2), "10");
    EXPECT_EQ(property("ctrCheckBox", 0, "Value").toInt(), 1);
    EXPECT_EQ(box(1), "20");
    EXPECT_EQ(box(3), "30");
    EXPECT_EQ(property("ctrCheckBox", 1, "Value").toInt(), 0);
    EXPECT_EQ(row(1), (QStringList{"Setting OFF", "0"}));
    EXPECT_EQ(property("lvwLatestCommand", -1, "ListItems(2).SubItems(1)").toString(), "PushButton2");
    EXPECT_FALSE(applyEnabled());

    ASSERT_FALSE(journalSince(0).filter(QRegularExpression("^system-mode ")).isEmpty());
    const QString modeBefore = lastSystemMode();
    const qint64 from = session.lastJournalId();
    forms().setText(kMain, "TextBox", 1, "40");
    forms().click(kMain, "ctrCheckBox", 1);
    EXPECT_TRUE(applyEnabled());
    forms().click(kMain, "CommandButton", 2); // Apply

    const QString prefix = QStringLiteral("cp-write Floor 1/Push Button 1/");
    EXPECT_EQ(journalSince(from), (QStringList{
                                      "system-mode System 1",
                                      prefix + "PushButton1/DimSpeed 27 10",
                                      prefix + "PushButton1/SwitchOffTimer 17 70",
                                      prefix + "PushButton1/ToggleSwitch 01",
                                      prefix + "PushButton2/DimSpeed 1f 40",
                                      prefix + "PushButton2/SwitchOffTimer 46 50",
                                      prefix + "PushButton2/ToggleSwitch 01",
                                      "system-mode System " + modeBefore,
                                  }));
    EXPECT_EQ(box(1), "40"); // read back and refilled
    EXPECT_FALSE(applyEnabled());
    EXPECT_TRUE(session.messages().isEmpty()) << session.messages().join('\n').toStdString();

    // The close box: nothing is asked, the program ends with its window.
    closeDialog();
}

TEST_F(EndToEnd, AValueOutOfRangeIsRefusedWithItsMessagesAndNothingIsSent)
{
    typedOutOfRangeIsRefusedThenClamped({"150", "The value 150 is too high. The valid range is from 0 up to 100.||Dim Speed is set to 100.",
                                         "100", "DimSpeed", "39 16"});
}

TEST_F(EndToEnd, ACpWriteTheDeviceRefusesIsNamedOnceAndStaysAnEdit)
{
    injectFault("cp", "5", "put", kSecondButton + "/SwitchOffTimer");
    session.scriptAnswers({"ok", "yes"});
    openDialog();
    const qint64 from = session.lastJournalId();
    forms().setText(kMain, "TextBox", 3, "5");
    forms().click(kMain, "CommandButton", 2);
    EXPECT_EQ(journalSince(from).filter("cp-write").size(), 5);
    ASSERT_EQ(session.messages().size(), 1);
    EXPECT_TRUE(session.messages()[0].contains("PushButton2.SwitchOffTimer")) << session.messages()[0].toStdString();
    EXPECT_EQ(box(3), "30") << "the read-back shows what the device holds";
    EXPECT_TRUE(applyEnabled()) << "the changed flag stays set";
    closeDialog();
}

TEST_F(EndToEnd, AParameterFileSavedHas223BytesAndLoadsBackIntoTheSameRecord)
{
    const QString file = session.filePath("buttons.dat");
    // Save, the question before loading over changes, Open, the question on closing.
    session.scriptAnswers({file, "yes", file, "yes"});
    openDialog();
    menu("SaveFile");
    ASSERT_EQ(QFileInfo(file).size(), 223);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    const qint32 expected[] = {10000, 6000, 1, 4000, 18000, 0};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 199 + 4 * n), expected[n]) << n;

    forms().setText(kMain, "TextBox", 0, "7");
    forms().click(kMain, "ctrCheckBox", 0);
    menu("OpenFile");
    EXPECT_EQ(box(0), "50");
    EXPECT_EQ(property("ctrCheckBox", 0, "Value").toInt(), 1);
    EXPECT_EQ(box(3), "30");
    EXPECT_TRUE(applyEnabled()); // a loaded file counts as a change until it is sent
    closeDialog();
}

TEST_F(EndToEnd, ACommandWrittenByTheNetworkToolShowsLiveWithoutMarkingAChange)
{
    openDialog();
    ASSERT_EQ(session.nettool({"nv-set", secondButtonItem("nvoSetting2"), "5 101 0 0"}).exitCode, 0);
    EXPECT_TRUE(waitUntil([&] { return row(2) == QStringList{"Setting ON at specified Value", "51"}; }, 10000))
        << row(2).join(',').toStdString();
    EXPECT_EQ(row(1), (QStringList{"Setting OFF", "0"}));
    EXPECT_FALSE(applyEnabled());

    // OK with nothing changed sends nothing and ends the program.
    const qint64 from = session.lastJournalId();
    forms().click(kMain, "CommandButton", 0);
    EXPECT_TRUE(session.waitForProgramEnd());
    EXPECT_TRUE(journalSince(from).filter("cp-write").isEmpty());
    EXPECT_TRUE(session.messages().isEmpty());
}

TEST_F(EndToEnd, AnOffLineStartShowsNotConnectedAndTheConfigurationAsUsual)
{
    ASSERT_EQ(session.nettool({"fault-add", "--access", "put", "--times", "always", "system", "5", "70"}).exitCode, 0);
    openDialog();
    EXPECT_EQ(row(1), (QStringList{"Not Connected", "0"}));
    EXPECT_EQ(row(2), (QStringList{"Not Connected", "0"}));
    EXPECT_EQ(box(0), "50");
    ASSERT_EQ(session.nettool({"nv-set", secondButtonItem("nvoSetting2"), "1 200 0 0"}).exitCode, 0);
    EXPECT_EQ(row(2), (QStringList{"Not Connected", "0"}));
    EXPECT_TRUE(session.messages().isEmpty()) << session.messages().join('\n').toStdString();
    closeDialog();
}
