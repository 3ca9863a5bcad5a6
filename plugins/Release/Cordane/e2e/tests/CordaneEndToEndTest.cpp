// Cordane end to end: the real network tool opens the real program's dialog on a demo network in
// a process of its own; the tests read and drive the dialog through the remote way into its forms
// and look at what reached the network database through the network tool.
#include "OutprocTestSupport.h"

#include "forms/RemoteFormsClient.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <csignal>

using namespace outproc_test;

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString kClassId = QStringLiteral("VarnelCordane.Application");
const QString kMain = QStringLiteral("frmMain");
const QString kBlock = QStringLiteral("Demo/Floor 1/Channels 1/LightController/");

bool served()
{
    auto *bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(kClassId).value();
}

QString program(const QString &name) { return QDir(app().applicationDirPath()).filePath(name); }

class CordaneEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QOR_LNS_DATABASE", dir.filePath("demo.qlns"));
        env.insert("QOR_REGISTRY_FILE", dir.filePath("registry.reg"));
        env.insert("QOR_DIALOG_ANSWERS", dir.filePath("answers.txt"));
        env.insert("QOR_DIALOG_RECORD", dir.filePath("shown.jsonl"));
        env.insert("QOR_FORMS_AUTOMATION", "1");
        for (const QStringList &step : QList<QStringList>{
                 {"network-create", "Demo", "Floor 1"},
                 {"template-import", "Demo", "Cordane Light Controller", program("Cordane.xif")},
                 {"device-add", "Demo/Floor 1", "Channels 1", "Cordane Light Controller"}})
            ASSERT_EQ(nettool(step).exitCode, 0) << step.join(' ').toStdString();
    }
    void TearDown() override
    {
        if (pid > 0 && !processEnded(pid))
            ::kill(pid_t(pid), SIGKILL);
    }

    ToolResult nettool(const QStringList &args) const { return runTool(program("qor-nettool"), args, 60000, env); }
    void openDialog()
    {
        ASSERT_FALSE(served());
        const ToolResult r = nettool({"configure", kClassId, "Demo/System/Floor 1/Channels 1/LightController",
                                      "--program", program("Cordane")});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        if (const auto p = QDBusConnection::sessionBus().interface()->servicePid(kClassId); p.isValid())
            pid = p.value();
        ASSERT_TRUE(forms.shown(kMain));
    }
    QString box(int16_t i) { return forms.text(kMain, "TextBox", i); }
    QVariant property(const QString &control, int16_t i, const QString &name) { return forms.get(kMain, control, i, name); }
    QStringList journalSince(qint64 from)
    {
        const QJsonArray rows =
            QJsonDocument::fromJson(nettool({"journal", "--json", "--after", QString::number(from)}).out.toUtf8()).array();
        QStringList out;
        for (const QJsonValue &r : rows)
            out << r["kind"].toString() + ' ' + r["object"].toString().section('/', -1) + ' ' + r["detail"].toString();
        lastId = rows.isEmpty() ? from : rows.last()["id"].toInteger();
        return out;
    }
    QStringList messages()
    {
        QStringList out;
        QFile f(dir.filePath("shown.jsonl"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &line : f.readAll().split('\n'))
                if (const QJsonObject o = QJsonDocument::fromJson(line).object(); o["kind"] == "MsgBox")
                    out << o["text"].toString().replace("\r\n", "|");
        return out;
    }
    bool ended()
    {
        return waitUntil([this] { return !served() && (pid <= 0 || processEnded(pid)); }, 20000);
    }

    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    qor::forms::RemoteFormsClient forms{kClassId};
    qint64 pid = 0;
    qint64 lastId = 0;
};

} // namespace

TEST_F(CordaneEndToEnd, ShowsTheDeviceAndSendsItsCpsInOrderInsideTheModeBracket)
{
    openDialog();
    EXPECT_EQ(forms.get(kMain, "", -1, "Caption").toString(), "Channels 1 / LightController");
    EXPECT_EQ(box(0), "100");
    EXPECT_EQ(box(1), "5");
    EXPECT_EQ(box(11), "-10");
    EXPECT_EQ(box(15), "25");
    EXPECT_TRUE(property("OptionButton", 1, "Value").toBool());
    EXPECT_FALSE(property("CommandButton", 2, "Enabled").toBool());

    journalSince(0);
    const qint64 from = lastId;
    forms.setText(kMain, "TextBox", 0, "40");
    forms.click(kMain, "CommandButton", 2);
    QStringList rows = journalSince(from);
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows.first(), "system-mode System 1");
    EXPECT_TRUE(rows.last().startsWith("system-mode System ")) << rows.last().toStdString();
    QStringList written;
    for (const QString &row : rows.mid(1, rows.size() - 2))
        written << row.section(' ', 0, 2);
    EXPECT_EQ(written, QStringList({"cp-write DefaultOn 00", "cp-write Heartbeat 0b", "cp-write OccupancyDelayTimer 00",
                                    "cp-write OccupancyHoldTimer 00", "cp-write OccupancyStandbyValue 00",
                                    "cp-write OccupancyManualAlwaysEnabled 01", "cp-write DaylightSwitchOnLevel 00",
                                    "cp-write DaylightSwitchOnDelay 00", "cp-write DaylightSwitchOffLevel 03",
                                    "cp-write DaylightSwitchOffDelay 00", "cp-write DaylightMaxLuxLevel 03",
                                    "cp-write DaylightMaintainedLuxLevel 00", "cp-write SlaveOffSet ff",
                                    "cp-write Scene 00", "cp-write Scene 00", "cp-write Scene 00", "cp-write Scene 00"}));
    EXPECT_TRUE(rows.contains("cp-write DefaultOn 00 28"));
    EXPECT_TRUE(rows.contains("cp-write SlaveOffSet ff f6"));
    EXPECT_EQ(box(11), "-10");
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();

    // The lamp, live, without an edit.
    QElapsedTimer t;
    t.start();
    ASSERT_EQ(nettool({"nv-set", kBlock + "nvoLampValue", "101 1"}).exitCode, 0);
    EXPECT_TRUE(waitUntil([this] { return box(16) == "On"; }, 5000));
    EXPECT_EQ(box(17), "50.5");
    EXPECT_FALSE(property("CommandButton", 2, "Enabled").toBool());

    EXPECT_TRUE(forms.unload(kMain));
    EXPECT_TRUE(ended());
}

TEST_F(CordaneEndToEnd, AValueOutOfRangeIsRefusedAndNothingIsWritten)
{
    // The refusal's message, then Yes to quitting with the edit unsent.
    QFile answers(dir.filePath("answers.txt"));
    ASSERT_TRUE(answers.open(QIODevice::WriteOnly));
    answers.write("ok\nyes\n");
    answers.close();
    openDialog();
    journalSince(0);
    const qint64 from = lastId;
    forms.setText(kMain, "TextBox", 0, "150");
    EXPECT_EQ(property("TextBox", 0, "ForeColor").toInt(), 255);
    forms.click(kMain, "ActiveBar", -1, "WriteParameters");
    EXPECT_EQ(messages(), QStringList{"One or more values read are out of range !||Please check the red marked values."});
    EXPECT_TRUE(journalSince(from).filter("cp-write").isEmpty());
    forms.unload(kMain);
    EXPECT_TRUE(ended()) << messages().join('\n').toStdString();
}
