// Arvold on a device whose CPs cannot be read, across processes: the network tool makes every CP
// read fail, the real program reports each failure in its error window, and the journal of the
// network database shows what a send wrote to the device.
#include "ArvoldProcess.h"

#include "forms/RemoteForms.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QFile>
#include <QJsonObject>
#include <QtEndian>

#include <atomic>
#include <thread>

using namespace arvoldsupport;
using namespace outproc_test;

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString kMain = QStringLiteral("frmMain");
constexpr int kRed = 255;
const QStringList kCps{
    "DefaultOn", "SlaveOffsetEnabled", "SlaveOffSet", "Heartbeat", "PowerOnValue", "InvertedOutput",
    "OccupancyAppSelect", "OccupancyDelayTimer", "OccupancyStandbyTimer", "OccupancyStandbyValue", "OccupancyOffValue",
    "OccupancyManualAlwaysEnabled", "OccupancyManualEnabledDisabledByClock", "OccupancyManualOnOffByClock",
    "DaylightAppSelect", "DaylightSwitchOnEnabled", "DaylightSwitchOnLevel", "DaylightSwitchOnDelay",
    "DaylightSwitchOffEnabled", "DaylightSwitchOffLevel", "DaylightSwitchOffDelay", "DaylightMaxLuxLevel",
    "DaylightMaintainedLuxLevel", "ClockScene", "ClockSceneUsed", "ClockFadeOffTimer", "ManualScene",
    "ManualSceneUsed", "ManualFadeOffTimer", "ManualPresetFadeTimer", "ManualAppSelect", "ManualOverworkTimer"};

class UnreadableDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        ASSERT_EQ(session.createDemoNetwork(), "");
    }

    // Every read of a CP's value or of an array CP's element fails with error 70; writes go through.
    void makeUnreadable()
    {
        for (const QStringList &fault : {QStringList{"--access", "get", "--times", "always", "cp", "5", "70"},
                                         QStringList{"--access", "call", "--times", "always", "cp", "17", "70"}})
            ASSERT_EQ(session.nettool(QStringList{"fault-add"} + fault).exitCode, 0);
    }

    bool served()
    {
        auto *bus = QDBusConnection::sessionBus().interface();
        return bus && bus->isServiceRegistered(QLatin1String(kClassId)).value();
    }
    // Answers the program's error window with "go further" whenever it is shown, until `done`;
    // gives the number of windows answered.
    template <class Done>
    int goFurtherUntil(Done done)
    {
        int answered = 0;
        QDeadlineTimer deadline(180000);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            try {
                if (served() && session.forms().shown("frmError")) {
                    session.forms().click("frmError", "cmdGoFurther");
                    ++answered;
                    continue;
                }
            } catch (...) {
                // The window went while it was being answered.
            }
            QThread::msleep(20);
        }
        return answered;
    }

    // "qor-nettool configure" while the error windows of the program's reads are answered.
    int openDialog()
    {
        std::atomic<bool> returned = false;
        ToolResult result;
        std::thread tool([&] {
            result = session.configure();
            returned = true;
        });
        const int answered = goFurtherUntil([&] { return returned.load(); });
        tool.join();
        EXPECT_EQ(result.exitCode, 0) << result.out.toStdString() << result.err.toStdString();
        EXPECT_TRUE(session.forms().shown(kMain));
        return answered;
    }
    // A click on the dialog, as a user's, answering the error windows it brings up.
    int clickAnsweringErrors(const QString &control, int16_t index, const QString &item = {})
    {
        QDBusMessage m = QDBusMessage::createMethodCall(QLatin1String(kClassId), QLatin1String(qor::forms::RemoteFormsPath),
                                                        QLatin1String(qor::forms::RemoteFormsInterface), "Click");
        m << kMain << control << QVariant::fromValue<qint16>(index) << item;
        QDBusPendingCall call = QDBusConnection::sessionBus().asyncCall(m, 180000);
        const int answered = goFurtherUntil([&] { return call.isFinished(); });
        EXPECT_FALSE(call.isError()) << call.error().message().toStdString();
        return answered;
    }

    int foreColor(const QString &control, int16_t index)
    {
        return session.forms().get(kMain, control, index, "ForeColor").toInt();
    }
    // The controls marked as not read, among a sample of each kind.
    QStringList marked()
    {
        QStringList out;
        for (const auto &[control, index] : std::vector<std::pair<QString, int16_t>>{
                 {"TextBox", 0}, {"TextBox", 2}, {"TextBox", 25}, {"CheckBox", 0}, {"CheckBox", 14}, {"OptionButton", 3}})
            if (foreColor(control, index) == kRed)
                out << QString("%1 %2").arg(control).arg(index);
        return out;
    }
    // The CP writes after the journal row `from`, as "name hex".
    QStringList writesSince(qint64 from)
    {
        QStringList rows;
        for (const QJsonValue &r : session.journal(from))
            if (r["kind"].toString() == "cp-write")
                rows << r["object"].toString().section('/', -1) + ' ' + r["detail"].toString();
        return rows;
    }
    // A parameter file of the light controller: DefaultOn 70, Heartbeat 1200, every other field 0.
    QString parameterFile()
    {
        QByteArray bytes(379, '\0');
        qToLittleEndian<qint16>(13, bytes.data());
        bytes.replace(2, 13, "Varnel Arvold");
        qToLittleEndian<qint16>(3, bytes.data() + 15);
        bytes.replace(17, 3, "1.0");
        qToLittleEndian<qint32>(70, bytes.data() + 199);
        qToLittleEndian<qint32>(1200, bytes.data() + 199 + 3 * 4);
        const QString path = session.filePath("file.dat");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    ArvoldProcess session;
};

} // namespace

TEST_F(UnreadableDevice, SendWritesOnlyWhatWasTypedOrLoadedAndARetrieveTakesTheMarksOff)
{
    const QString file = parameterFile();
    // The left-out report, loading over the edits and the file, retrieving over the edits.
    session.scriptAnswers({"ok", "yes", file, "yes"});
    makeUnreadable();
    EXPECT_GT(openDialog(), 0);
    EXPECT_EQ(session.forms().text(kMain, "TextBox", 0), "0");
    EXPECT_EQ(marked().size(), 6);

    // One value typed: Send writes that CP alone; no value the device could not give goes out.
    session.forms().setText(kMain, "TextBox", 0, "50");
    EXPECT_NE(foreColor("TextBox", 0), kRed);
    qint64 from = session.lastJournalId();
    clickAnsweringErrors("CommandButton", 2); // Apply
    EXPECT_EQ(writesSince(from), QStringList{"DefaultOn 00 32"});
    const QStringList shown = session.messages();
    ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
    EXPECT_EQ(shown[0], "Some Parameters were not sent to LightController, since their values could not be read from "
                        "it :||" + kCps.mid(1).join(", ") +
                            "||Retrieve them again, enter them or load a Parameter File to send them.");

    // A parameter file's values count as known: the next send writes every CP.
    session.forms().click(kMain, "ActiveBar", -1, "OpenFile");
    EXPECT_TRUE(marked().isEmpty()) << marked().join(", ").toStdString();
    const qsizetype messagesBefore = session.messages().size();
    from = session.lastJournalId();
    clickAnsweringErrors("CommandButton", 2);
    const QStringList written = writesSince(from);
    EXPECT_EQ(written.size(), 23 + 1 + 4 * 4 + 4);
    EXPECT_TRUE(written.contains("DefaultOn 00 46"));
    EXPECT_TRUE(written.contains("Heartbeat 04 b0"));
    EXPECT_EQ(session.messages().size(), messagesBefore) << "nothing was left out";
    EXPECT_EQ(marked().size(), 6) << "the read-back could not read the device";

    // The device can be read again: a retrieve takes every mark off.
    ASSERT_EQ(session.nettool({"fault-clear"}).exitCode, 0);
    EXPECT_EQ(clickAnsweringErrors("ActiveBar", -1, "ReadParameters"), 0);
    EXPECT_TRUE(marked().isEmpty()) << marked().join(", ").toStdString();
    EXPECT_EQ(session.forms().text(kMain, "TextBox", 2), "2") << "Heartbeat 1200: two minutes";

    EXPECT_TRUE(session.forms().unload(kMain));
    EXPECT_TRUE(session.waitForProgramEnd());
}
