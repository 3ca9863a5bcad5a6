// Fennick end to end: the real network tool opens the real program's dialog on the demo network,
// the tests read and drive the dialog through the remote way into its forms as a user would, and
// look at what reached the network database through the network tool.
#include "FennickProcess.h"

#include <QDBusConnection>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtEndian>

using namespace fennicksupport;
using namespace outproc_test;

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString kMain = QStringLiteral("frmMain");

// The location label's 31 bytes as the journal shows them: `text`, then zeros.
QString labelHex(const QByteArray &text) { return (text + QByteArray(31 - text.size(), '\0')).toHex(' '); }

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        ASSERT_EQ(session.createDemoNetwork(), "");
    }

    // nettool configure; the dialog is shown and filled once the tool's SendCommand returned.
    void openDialog()
    {
        const ToolResult r = session.configure();
        ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
        ASSERT_GT(session.programPid(), 0);
        ASSERT_TRUE(forms().shown(kMain));
    }
    void close()
    {
        EXPECT_TRUE(forms().unload(kMain));
        EXPECT_TRUE(session.waitForProgramEnd());
    }
    qor::forms::RemoteFormsClient &forms() { return session.forms(); }
    QVariant property(const QString &control, int16_t i, const QString &name) { return forms().get(kMain, control, i, name); }
    int bit(int16_t i) { return property("CheckBox", i, "Value").toInt(); }
    bool applyEnabled() { return property("CommandButton", 2, "Enabled").toBool(); }
    void tab(int position) { forms().click(kMain, "tbs", -1, QString::number(position)); }
    // The journal rows after `from`, as "kind object detail".
    QStringList journalSince(qint64 from)
    {
        QStringList rows;
        for (const QJsonValue &r : session.journal(from))
            rows << r["kind"].toString() + ' ' + r["object"].toString() + ' ' + r["detail"].toString();
        return rows;
    }
    bool addFault(const QStringList &args) { return session.nettool(QStringList{"fault-add"} + args).exitCode == 0; }

    FennickProcess session;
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

    const QStringList before = journalSince(0).filter(QRegularExpression("^system-mode "));
    const QString modeBefore = before.isEmpty() ? QStringLiteral("0") : before.last().section(' ', -1);
    const qint64 from = session.lastJournalId();
    forms().click(kMain, "CheckBox", 11);
    tab(3);
    forms().setText(kMain, "TextBox", 0, "Lobby");
    EXPECT_TRUE(applyEnabled());
    forms().click(kMain, "CommandButton", 2); // Apply

    const QString prefix = QStringLiteral("cp-write Floor 1/Node 1/NodeObject/");
    EXPECT_EQ(journalSince(from), (QStringList{
                                      "system-mode System 1",
                                      prefix + "LocationLabel " + labelHex("Lobby"),
                                      prefix + "LedFunction a8 01",
                                      "system-mode System " + modeBefore,
                                  }));
    EXPECT_EQ(forms().text(kMain, "TextBox", 0), "Lobby"); // read back and refilled
    EXPECT_FALSE(applyEnabled());
    EXPECT_TRUE(session.messages().isEmpty()) << session.messages().join('\n').toStdString();
    close();
}

TEST_F(EndToEnd, AFileWhoseLedFunctionsLieOutsideSixteenBitsIsRefusedAndNothingIsSent)
{
    // The node has no value check: a value the device cannot hold is kept out when the file is read.
    const QString file = session.filePath("damaged.dat");
    QByteArray data;
    for (const QByteArray &s : {QByteArray("Varnel NodeObject"), QByteArray("1.0")}) {
        char n[2];
        qToLittleEndian(uint16_t(s.size()), n);
        data.append(n, 2).append(s);
    }
    data.append(QByteArray(199 - data.size(), '\0'));
    char le[4];
    qToLittleEndian(qint32(65536), le);
    data.append(le, 4).append("\x02\x00Xy", 4);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    session.scriptAnswers({file, "ok"});
    openDialog();
    const qint64 from = session.lastJournalId();
    forms().click(kMain, "ActiveBar", -1, "OpenFile");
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
    ASSERT_TRUE(addFault({"--object", session.device().itemPath("LedFunction"), "--access", "put", "cp", "5", "70"}));
    session.scriptAnswers({"ok", "yes"});
    openDialog();
    const qint64 from = session.lastJournalId();
    forms().click(kMain, "CheckBox", 0);
    forms().click(kMain, "CommandButton", 2);
    EXPECT_EQ(journalSince(from).filter("cp-write").size(), 1);
    ASSERT_EQ(session.messages().size(), 1);
    EXPECT_TRUE(session.messages()[0].contains("LedFunction")) << session.messages()[0].toStdString();
    EXPECT_EQ(bit(0), 1) << "the read-back shows what the device holds";
    EXPECT_TRUE(applyEnabled()) << "the changed flag stays set";
    close();
}

TEST_F(EndToEnd, AParameterFileSavedHoldsTheLabelsBytesAndLoadsBackIntoTheSameRecord)
{
    const QString file = session.filePath("node.dat");
    // Save, the question before loading over changes, Open, the question on closing.
    session.scriptAnswers({file, "yes", file, "yes"});
    openDialog();
    forms().click(kMain, "ActiveBar", -1, "SaveFile");
    ASSERT_EQ(QFileInfo(file).size(), 199 + 6 + 31);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 199), 0xA001);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 203), 31);
    EXPECT_EQ(bytes.mid(205, 7), QByteArray("Hall 2\0", 7));

    forms().click(kMain, "CheckBox", 15);
    tab(3);
    forms().setText(kMain, "TextBox", 0, "Lobby");
    forms().click(kMain, "ActiveBar", -1, "OpenFile");
    EXPECT_EQ(forms().text(kMain, "TextBox", 0), "Hall 2");
    EXPECT_EQ(bit(15), 1);
    EXPECT_TRUE(applyEnabled()); // a loaded file counts as a change until it is sent
    close();
}

TEST_F(EndToEnd, TheEmergencyStateShowsLiveAndActiveAndRestoreReachTheDevice)
{
    openDialog();
    tab(2);
    ASSERT_EQ(session.nettool({"nv-set", session.device().itemPath("nvoEmergencyState"), "200 1"}).exitCode, 0);
    EXPECT_TRUE(waitUntil([&] { return forms().text(kMain, "TextBox", 17) == "On"; }, 10000));
    EXPECT_EQ(forms().text(kMain, "TextBox", 18), "100.0");
    ASSERT_EQ(session.nettool({"nv-set", session.device().itemPath("nvoEmergencyState"), "0 0"}).exitCode, 0);
    EXPECT_TRUE(waitUntil([&] { return forms().text(kMain, "TextBox", 17) == "Off"; }, 10000));
    EXPECT_FALSE(applyEnabled());

    const qint64 from = session.lastJournalId();
    forms().click(kMain, "CommandButton", 4);
    forms().click(kMain, "CommandButton", 5);
    EXPECT_EQ(journalSince(from).filter("nv-write"),
              (QStringList{"nv-write Floor 1/Node 1/NodeObject/nviEmergencyCmd 02 02",
                           "nv-write Floor 1/Node 1/NodeObject/nviEmergencyCmd 00 00"}));
    EXPECT_TRUE(session.messages().isEmpty()) << session.messages().join('\n').toStdString();
    close();
}

TEST_F(EndToEnd, AnOffLineStartShowsNotConnectedAndTheValuesAsUsual)
{
    ASSERT_TRUE(addFault({"--access", "put", "--times", "always", "system", "5", "70"}));
    openDialog();
    EXPECT_EQ(forms().text(kMain, "TextBox", 17), "N. C.");
    EXPECT_EQ(forms().text(kMain, "TextBox", 0), "Hall 2");
    EXPECT_EQ(bit(15), 1);
    EXPECT_TRUE(session.messages().isEmpty()) << session.messages().join('\n').toStdString();
    close();
}
