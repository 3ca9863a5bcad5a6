// The test plug-in program driven by the real network tool from another process, on a bus daemon
// of the test's own: the bus starts the program from its service file, the host reads and sets its
// properties, registers it in the project and opens its dialog, and the process ends once the host
// has released it and no window of it is open.
#include "FrameworkFixture.h"

#include "lns/NetworkDb.h"
#include "lns/NetworkModel.h"
#include "forms/RemoteFormsClient.h"
#include "outproc/ServiceFile.h"
#include "outproc/tests/HangReport.h"
#include "system/Registry.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QJsonDocument>
#include <QJsonObject>
#include <csignal>

using outproc_test::finishes;
using outproc_test::processEnded;
using outproc_test::threadsNamed;
using outproc_test::runTool;
using outproc_test::ToolResult;
using outproc_test::waitUntil;

namespace {
// The lamp actuator, the block the test plug-in registers for and configures.
const QString kObject = QStringLiteral("Net/System/Floor/Lamp1/LampActuator");
// Text 1800 of the test plug-in: the name of its component applications.
const QString kAppName = QStringLiteral("Testor Light Configuration");
// Generous: a test never hangs, and a slow machine never fails one.
constexpr int kProcessTimeoutMs = 60000;

QString binFile(const QString &name) { return QDir(QCoreApplication::applicationDirPath()).filePath(name); }
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class CrossProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fwtest::FrameworkFixture::app();
        ASSERT_TRUE(dir.isValid());
        // What the program reads, handed to it by the bus daemon that starts it.
        const std::map<QByteArray, QString> programEnvironment{
            {"XDG_DATA_HOME", dir.filePath("data")},
            {qor::lns::NetworkDb::kPathVariable, dir.filePath("net.qlns")},
            {"QOR_REGISTRY_FILE", dir.filePath("registry.reg")},
            {"QOR_DIALOG_RECORD", dir.filePath("dialogs.jsonl")},
            {"QOR_SCREENSHOT_DIR", dir.filePath("screens")},
            {"QT_QPA_PLATFORM", "offscreen"}};
        env = QProcessEnvironment::systemEnvironment();
        for (const auto &[name, value] : programEnvironment)
            env.insert(QString::fromLatin1(name), value);

        for (const QStringList &args : {QStringList{"network-create", "Net", "Floor"},
                                        QStringList{"template-import", "Net", "Lamp", QOR_XIF_TEST_DATA "/lamp.xif"},
                                        QStringList{"device-add", "Net/Floor", "Lamp1", "Lamp"}}) {
            const ToolResult r = nettool(args);
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        }

        QDir().mkpath(servicesFolder());
        bus = outproc_test::startPrivateBus(programEnvironment);
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus->address());
        connection = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(bus->address(), connectionName));
        ASSERT_TRUE(connection->isConnected());
    }
    void TearDown() override
    {
        // A program a failed test left behind must not outlive it (nor hold its output open).
        for (qint64 pid : programProcesses())
            ::kill(pid_t(pid), SIGKILL);
        connection.reset();
        QDBusConnection::disconnectFromBus(connectionName);
        bus.reset(); // ends the test's own bus daemon
    }

    ToolResult nettool(const QStringList &args) { return runTool(binFile("qor-nettool"), args, kProcessTimeoutMs, env); }
    QString servicesFolder() const { return dir.filePath("data/dbus-1/services"); }
    // The service file the build wrote beside the program, in the bus's services folder.
    void installBuiltServiceFile()
    {
        ASSERT_TRUE(QFile::copy(binFile(kClassId + ".service"), QDir(servicesFolder()).filePath(kClassId + ".service")));
        qor::outproc::reloadBusConfiguration(*connection);
    }
    bool served() const { return connection->interface()->isServiceRegistered(kClassId).value(); }
    // The running processes of the test plug-in that were started for this test (their
    // environment names its database); a zombie not yet reaped has ended.
    QList<qint64> programProcesses() const
    {
        const QString program = QFileInfo(binFile(kProgram)).canonicalFilePath();
        const QByteArray marker = qor::lns::NetworkDb::kPathVariable + QByteArray("=") + dir.filePath("net.qlns").toLocal8Bit();
        QList<qint64> pids;
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool isPid = false;
            const qint64 pid = entry.toLongLong(&isPid);
            if (!isPid || processEnded(pid) || QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() != program)
                continue;
            QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
            if (environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(marker))
                pids << pid;
        }
        return pids;
    }
    // The program has given up its name and its process has ended.
    bool waitForProgramEnd()
    {
        return waitUntil([&] { return !served() && programProcesses().isEmpty(); }, kProcessTimeoutMs);
    }
    // Runs the network tool; the program it drove must have ended afterwards.
    ToolResult hostRun(const QStringList &args)
    {
        const ToolResult r = nettool(args);
        EXPECT_TRUE(waitForProgramEnd()) << "the program's process is still running after " << args.join(u' ').toStdString();
        return r;
    }
    // The forms of the program serving `busName`, through the remote way in; when the program stops
    // answering, the test's output shows where its threads are.
    qor::forms::RemoteFormsClient remoteForms() const { return remoteForms(kClassId); }
    qor::forms::RemoteFormsClient remoteForms(const QString &busName) const
    {
        qor::forms::RemoteFormsClient forms(busName, *connection);
        forms.setOnNoAnswer([this](const QString &name) { outproc_test::printStacksOfOwner(name, *connection); });
        return forms;
    }
    // The unique bus name of the process `pid`; empty while it has no connection to the bus.
    QString connectionOf(qint64 pid) const
    {
        for (const QString &name : connection->interface()->registeredServiceNames().value())
            if (name.startsWith(u':') && connection->interface()->servicePid(name).value() == uint(pid))
                return name;
        return {};
    }
    QStringList messageBoxes() const
    {
        QStringList shown;
        for (const QString &line : readText(dir.filePath("dialogs.jsonl")).split(u'\n', Qt::SkipEmptyParts))
            if (QJsonDocument::fromJson(line.toUtf8()).object().value("kind").toString() == "MsgBox")
                shown << line;
        return shown;
    }

    // The program under test and its class identity.
    QString kClassId = QStringLiteral("QorTestPlugIn.Application");
    QString kProgram = QStringLiteral("qor_test_plugin");
    QTemporaryDir dir;
    QProcessEnvironment env;
    std::unique_ptr<qor::outproc::PrivateSessionBus> bus;
    const QString connectionName = QStringLiteral("cross-process-test");
    std::unique_ptr<QDBusConnection> connection;
};
} // namespace

TEST_F(CrossProcessTest, TheBuildWritesTheServiceFileTheProgramWouldInstall)
{
    EXPECT_EQ(readText(binFile(kClassId + ".service")), qor::outproc::serviceFileText(kClassId, binFile(kProgram)));
}

TEST_F(CrossProcessTest, StartedByHandItInstallsItsServiceFileWithWhichTheBusStartsItForAHost)
{
    const QString installed = QDir(servicesFolder()).filePath(kClassId + ".service");
    QProcess byHand;
    byHand.setProcessEnvironment(env);
    byHand.start(binFile(kProgram), {});
    ASSERT_TRUE(byHand.waitForStarted(kProcessTimeoutMs));
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(installed); }, kProcessTimeoutMs));
    // The install flow goes on: its about window waits for the user, who is not there; asked by
    // the system to end, the program ends in order without registering anything.
    EXPECT_EQ(byHand.state(), QProcess::Running);
    byHand.terminate();
    ASSERT_TRUE(byHand.waitForFinished(kProcessTimeoutMs));
    EXPECT_EQ(byHand.exitStatus(), QProcess::NormalExit) << byHand.readAllStandardError().toStdString();
    EXPECT_EQ(byHand.exitCode(), 0);
    EXPECT_FALSE(qor::sys::Registry(dir.filePath("registry.reg")).readTree("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\QorTestPlugIn"));
    EXPECT_EQ(readText(installed), qor::outproc::serviceFileText(kClassId, binFile(kProgram)));

    const ToolResult r = hostRun({"get", kClassId, "Name"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("started " + kClassId)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Name = Test Controller")) << r.out.toStdString();
}

TEST_F(CrossProcessTest, TheHostReadsThePropertiesAndGetsTheReadOnlyErrorWithNumberSourceAndDescription)
{
    installBuiltServiceFile();
    const struct {
        const char *property, *value;
    } expected[] = {{"Name", "Test Controller"}, {"Version", "1.2"}, {"LcaVersion", "1.50"}, {"ManufacturerId", "80:00:0C"},
                    {"Visible", "False"}};
    for (const auto &e : expected) {
        const ToolResult r = hostRun({"get", kClassId, e.property});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("%1 = %2\n").arg(e.property, e.value))) << r.out.toStdString();
    }

    ToolResult r = hostRun({"set", kClassId, "NetworkInterfaceName", "LON1"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("NetworkInterfaceName = LON1\n")) << r.out.toStdString();

    r = hostRun({"set", kClassId, "Version", "9.9"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(
        "error -2147201502 (0x80044E22) from QorTestPlugIn.Application: Write not supported. This property is read-only"))
        << r.err.toStdString();
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n').toStdString();
}

TEST_F(CrossProcessTest, Command50RegistersTheComponentApplicationsAndTheProcessEnds)
{
    installBuiltServiceFile();
    const ToolResult r = hostRun({"register", kClassId, "Net"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("SendCommand returned")) << r.out.toStdString();
    EXPECT_TRUE(messageBoxes().isEmpty()) << "a successful registration shows nothing: " << messageBoxes().join(u'\n').toStdString();

    qor::lns::NetworkDb db(dir.filePath("net.qlns"), qor::lns::NetworkDb::OpenMode::Existing);
    qor::lns::NetworkModel model(db);
    const int64_t systemId = *model.systemByNumber(*model.findNetwork("Net"), 1);
    const auto templates = model.templates(systemId);
    ASSERT_EQ(templates.size(), 1u);
    for (const auto &o : model.templateObjects(templates[0].id)) {
        const auto app = model.findComponentApp(o.id, kAppName);
        // The INI file registers the plug-in for the lamp actuator only.
        ASSERT_EQ(app.has_value(), o.name == "LampActuator") << o.name.toStdString();
        if (!app)
            continue;
        EXPECT_EQ(app->progId, kClassId);
        EXPECT_EQ(app->objectClass, 28);
        EXPECT_EQ(app->commandId, 13);
        EXPECT_TRUE(app->enabled);
        EXPECT_EQ(app->version, "1.2");
        EXPECT_EQ(app->manufacturerId, "80:00:0C");
    }
    // The LCA plug-in registry entry is the install flow's (started by hand), not the project's.
    EXPECT_FALSE(qor::sys::Registry(dir.filePath("registry.reg")).readTree("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\QorTestPlugIn"));
}

TEST_F(CrossProcessTest, Command13ShowsTheDialogWhichKeepsTheProcessUntilTheHostHidesIt)
{
    installBuiltServiceFile();
    ToolResult r = nettool({"configure", kClassId, kObject});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (const QString &line : {"started " + kClassId, "SendCommand(13, 28, \"" + kObject + "\")", QStringLiteral("SendCommand returned"),
                                QStringLiteral("released /Application/1")})
        EXPECT_TRUE(r.out.contains(line)) << line.toStdString() << " missing in:\n" << r.out.toStdString();

    // Released by its host, the program lives on while its dialog is open, and answers the next host.
    ASSERT_TRUE(served());
    const QList<qint64> pids = programProcesses();
    EXPECT_EQ(pids.size(), 1);
    r = nettool({"get", kClassId, "Visible"});
    EXPECT_TRUE(r.out.contains("Visible = True\n")) << r.out.toStdString() << r.err.toStdString();
    EXPECT_FALSE(r.out.contains("started")) << r.out.toStdString();
    const QStringList pictures = QDir(dir.filePath("screens")).entryList({"*-frmMain-shown.png"});
    EXPECT_EQ(pictures.size(), 1) << pictures.join(u' ').toStdString();

    r = nettool({"set", kClassId, "NetworkInterfaceName", "LON1"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = nettool({"get", kClassId, "NetworkInterfaceName"});
    EXPECT_TRUE(r.out.contains("NetworkInterfaceName = LON1\n")) << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(programProcesses(), pids);

    r = nettool({"set", kClassId, "Visible", "False"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(waitForProgramEnd()) << "the program's process is still running";
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n').toStdString();
}

// Qt's raster engine hands every fill of more than 96 rows to its global thread pool, 64 rows to a
// task; painting the dialog must not start a thread for each task.
TEST_F(CrossProcessTest, TheDialogIsPaintedWithOneOfQtsPoolThreadsAtMost)
{
    installBuiltServiceFile();
    ToolResult r = nettool({"configure", kClassId, kObject});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<qint64> pids = programProcesses();
    ASSERT_EQ(pids.size(), 1);
    ASSERT_EQ(QDir(dir.filePath("screens")).entryList({"*-frmMain-shown.png"}).size(), 1) << "the dialog was not painted";

    EXPECT_LE(threadsNamed(pids.first(), "Thread (pooled)"), 1);

    r = nettool({"set", kClassId, "Visible", "False"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(waitForProgramEnd()) << "the program's process is still running";
}

TEST_F(CrossProcessTest, AWindowPropertySetBeforeTheCommandLetsACommandThatEndsTheSessionSucceed)
{
    installBuiltServiceFile();
    // A property of the dialog set first makes the dialog exist when the command ends the session.
    const struct {
        const char *what;
        QStringList args;
    } cases[] = {
        {"a registration", {"send", kClassId, "50", "0", "Net", "--set", "Height=3000"}},
        {"an unknown command", {"send", kClassId, "7", "28", kObject, "--set", "Left=100"}},
        {"another object class", {"send", kClassId, "13", "27", kObject, "--set", "Width=5000"}},
        {"a missing network", {"send", kClassId, "13", "28", "Nowhere/System/Floor/Lamp1/LampActuator", "--set", "Top=200"}},
        {"a minimized dialog", {"send", kClassId, "7", "28", kObject, "--set", "Minimized=True"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ToolResult r = hostRun(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains("SendCommand returned")) << r.out.toStdString();
    }
}

TEST_F(CrossProcessTest, AskedToEndByTheSystemWithItsDialogOpenTheProgramEndsInOrder)
{
    env.insert("QOR_FORMS_AUTOMATION", "1");
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // Started by the test, so that its exit status can be seen.
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(binFile(kProgram), {"-Embedding"});
        ASSERT_TRUE(program.waitForStarted(kProcessTimeoutMs));
        ASSERT_TRUE(waitUntil([&] { return served(); }, kProcessTimeoutMs));
        const ToolResult r = nettool({"configure", kClassId, kObject});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        qor::forms::RemoteFormsClient forms = remoteForms();
        ASSERT_TRUE(forms.shown("frmMain"));
        forms.setText("frmMain", "TextBox", 0, "42"); // an edit that was not sent

        ::kill(pid_t(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(kProcessTimeoutMs)) << "the program hangs";
        const QString output = QString::fromLocal8Bit(program.readAll());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(program.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(waitForProgramEnd());
        EXPECT_TRUE(messageBoxes().isEmpty()) << "nobody is there to answer: " << messageBoxes().join(u'\n').toStdString();
    }
}

TEST_F(CrossProcessTest, ASecondCopyForAServedClassEndsWithItsErrorInOrder)
{
    QProcess first, second;
    for (QProcess *p : {&first, &second}) {
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
    }
    first.start(binFile(kProgram), {"-Embedding"});
    ASSERT_TRUE(waitUntil([&] { return served(); }, kProcessTimeoutMs));
    second.start(binFile(kProgram), {"-Embedding"});
    ASSERT_TRUE(second.waitForFinished(kProcessTimeoutMs));
    const QString output = QString::fromLocal8Bit(second.readAll());
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(second.exitCode(), 1) << output.toStdString();
    EXPECT_TRUE(output.contains("run-time error 429")) << output.toStdString();

    first.terminate();
    ASSERT_TRUE(first.waitForFinished(kProcessTimeoutMs));
    EXPECT_EQ(first.exitCode(), 0);
}

namespace {
// The second-revision test plug-in: its start-up, and a Display and a send that go through the
// second revision's CP and NV access.
class Rev2CrossProcessTest : public CrossProcessTest {
protected:
    Rev2CrossProcessTest()
    {
        kClassId = QStringLiteral("QorTestPlugInRev2.Application");
        kProgram = QStringLiteral("qor_test_plugin_rev2");
    }
};
} // namespace

TEST_F(Rev2CrossProcessTest, Command50RegistersAndTheProcessEnds)
{
    installBuiltServiceFile();
    const ToolResult r = hostRun({"register", kClassId, "Net"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("SendCommand returned")) << r.out.toStdString();
    qor::lns::NetworkDb db(dir.filePath("net.qlns"), qor::lns::NetworkDb::OpenMode::Existing);
    qor::lns::NetworkModel model(db);
    const int64_t systemId = *model.systemByNumber(*model.findNetwork("Net"), 1);
    int found = 0;
    for (const auto &o : model.templateObjects(model.templates(systemId).at(0).id))
        if (const auto app = model.findComponentApp(o.id, kAppName)) {
            ++found;
            EXPECT_EQ(app->progId, kClassId);
            EXPECT_EQ(app->version, "2.13");
        }
    EXPECT_EQ(found, 1);
}

TEST_F(Rev2CrossProcessTest, Command13ReadsTheCpsSendsAnEditAndEndsWhenTheHostHidesTheDialog)
{
    env.insert("QOR_FORMS_AUTOMATION", "1");
    installBuiltServiceFile();
    ASSERT_EQ(nettool({"cp-set", "Net/Floor/Lamp1/LampActuator/Level", "0 42"}).exitCode, 0);
    ASSERT_EQ(nettool({"cp-set", "Net/Floor/Lamp1/LampActuator/SlaveOffSet", "1 44"}).exitCode, 0);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(binFile(kProgram), {"-Embedding"});
    ASSERT_TRUE(program.waitForStarted(kProcessTimeoutMs));
    ASSERT_TRUE(waitUntil([&] { return served(); }, kProcessTimeoutMs));
    ToolResult r = nettool({"configure", kClassId, kObject});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    qor::forms::RemoteFormsClient forms = remoteForms();
    ASSERT_TRUE(forms.shown("frmMain"));
    EXPECT_FALSE(forms.shown("frmSplash"));
    EXPECT_EQ(forms.text("frmMain", "TextBox", 0), "42");
    EXPECT_EQ(forms.text("frmMain", "TextBox", 1), "30"); // 300 tenths
    r = nettool({"get", kClassId, "Version"});
    EXPECT_TRUE(r.out.contains("Version = 2.13\n")) << r.out.toStdString() << r.err.toStdString();

    forms.setText("frmMain", "TextBox", 0, "60");
    forms.click("frmMain", "CommandButton", 2);
    r = nettool({"cp-get", "Net/Floor/Lamp1/LampActuator/Level"});
    EXPECT_TRUE(r.out.contains("0 60")) << r.out.toStdString();
    EXPECT_TRUE(messageBoxes().isEmpty()) << messageBoxes().join(u'\n').toStdString();

    r = nettool({"set", kClassId, "Visible", "False"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(program.waitForFinished(kProcessTimeoutMs));
    EXPECT_TRUE(waitForProgramEnd());
}

TEST_F(Rev2CrossProcessTest, ADisplayLeftAfterAnErrorEndsTheSessionAndTheProcess)
{
    env.insert("QOR_FORMS_AUTOMATION", "1");
    installBuiltServiceFile();
    // Taking the block's NV collection fails once: Display reports it and is left before it shows
    // the dialog.
    ASSERT_EQ(nettool({"fault-add", "--object", "Net/Floor/Lamp1/LampActuator", "--access", "get", "--times", "1",
                       "lonmark-object", "11", "5"}).exitCode, 0);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(binFile(kProgram), {"-Embedding"});
    ASSERT_TRUE(program.waitForStarted(kProcessTimeoutMs));
    ASSERT_TRUE(waitUntil([&] { return served(); }, kProcessTimeoutMs));
    QProcess host;
    host.setProcessEnvironment(env);
    host.start(binFile("qor-nettool"), {"configure", kClassId, kObject});
    ASSERT_TRUE(host.waitForStarted(kProcessTimeoutMs));
    // The user leaves the error dialog (Continue: leave the procedure).
    qor::forms::RemoteFormsClient forms = remoteForms();
    ASSERT_TRUE(waitUntil([&] { return forms.shown("frmError"); }, kProcessTimeoutMs));
    forms.click("frmError", "cmdGoFurther");
    ASSERT_TRUE(finishes(host, kProcessTimeoutMs));
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    EXPECT_TRUE(finishes(program, kProcessTimeoutMs)) << "the program is still running";
    EXPECT_TRUE(waitForProgramEnd());
}

TEST_F(Rev2CrossProcessTest, StartedByHandOnlyTheRegistryButtonOfTheAboutWindowRegisters)
{
    env.insert("QOR_FORMS_AUTOMATION", "1");
    using Forms = qor::forms::RemoteFormsClient;
    const struct {
        const char *what;
        std::function<void(Forms &)> user;
        bool registers;
    } cases[] = {
        {"the registry button", [](Forms &f) { f.click("frmAbout", "tbr", -1, "Registry"); }, true},
        {"the exit button", [](Forms &f) { f.click("frmAbout", "tbr", -1, "Exit"); }, false},
        {"the close box", [](Forms &f) { EXPECT_TRUE(f.unload("frmAbout")); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(dir.filePath("registry.reg"));
        QProcess byHand;
        byHand.setProcessEnvironment(env);
        byHand.start(binFile(kProgram), {});
        ASSERT_TRUE(byHand.waitForStarted(kProcessTimeoutMs));
        // The install flow's about window waits for the person who started the program.
        QString program;
        ASSERT_TRUE(waitUntil([&] { return !(program = connectionOf(byHand.processId())).isEmpty(); }, kProcessTimeoutMs));
        Forms forms = remoteForms(program);
        ASSERT_TRUE(waitUntil([&] {
            try {
                return forms.shown("frmAbout");
            } catch (const qor::VbError &) {
                return false; // the program is still setting up its way in
            }
        }, kProcessTimeoutMs));
        EXPECT_EQ(forms.get("frmAbout", "tbr", -1, "Visible").toBool(), true) << "install mode shows the toolbar";
        c.user(forms);
        ASSERT_TRUE(finishes(byHand, kProcessTimeoutMs)) << "the program is still running";
        EXPECT_EQ(byHand.exitStatus(), QProcess::NormalExit) << byHand.readAllStandardError().toStdString();
        EXPECT_EQ(byHand.exitCode(), 0);
        EXPECT_EQ(qor::sys::Registry(dir.filePath("registry.reg")).readTree("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\QorTestPlugInRev2").has_value(),
                  c.registers);
        EXPECT_FALSE(served()) << "a hand start serves no class";
    }
}
