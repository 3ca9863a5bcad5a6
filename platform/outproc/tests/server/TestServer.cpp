// A minimal automation server with the members of Application, for the tests of the server and
// host sides. Its state is process-wide, like a plug-in program's session state, so every object
// sees the same values. Started as: outproc_test_server -Embedding --class NAME [--log FILE]
//   SendCommand 13 opens the "window" (Visible = True) and returns;
//   SendCommand 99 runs a nested event loop for ClassId * 100 ms (a modal message box);
//   any other command returns at once.
#include "automation/Dispatch.h"
#include "outproc/AutomationServer.h"
#include "outproc/StartMode.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <cstdio>

using namespace qor;

namespace {
QString g_classId;
QString g_logPath;

// The property handlers refer straight to these fields, so a value written through one object is
// read back through another.
struct State {
    int32_t height = 3000, left = 100, top = 200, width = 4000;
    VbBool minimized, remote, visible;
    QString networkInterfaceName;
} g_state;

// Opens and closes the file for each line, so a line can be read as soon as the call returns, even
// while the server runs on. Without a path nothing is logged.
void logLine(const QString &line)
{
    if (g_logPath.isEmpty())
        return;
    QFile f(g_logPath);
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write((line + u'\n').toUtf8());
}

[[noreturn]] void readOnly()
{
    raiseError(ErrNo::ReadOnlyProperty, g_classId, QStringLiteral("Write not supported. This property is read-only"));
}

// Each object registers its members in the constructor and differs from the others only in its id,
// which marks its lines in the log.
class TestApplication : public DispatchObject {
public:
    explicit TestApplication(int id) : m_id(id)
    {
        long32(0x6803000D, "Height", g_state.height);
        constant(0x6803000C, "LcaVersion", QStringLiteral("1.50"));
        long32(0x6803000B, "Left", g_state.left);
        constant(0x6803000A, "ManufacturerId", QStringLiteral("QOR-0001"));
        constant(0x68030009, "ManufacturerName", QStringLiteral("Test Maker"));
        boolean(0x68030008, "Minimized", g_state.minimized);
        constant(0x68030007, "Name", QStringLiteral("Test Server"));
        addProperty(0x68030006, "NetworkInterfaceName", [](Args &) { return Variant(g_state.networkInterfaceName); },
                    [](Args &, const Variant &v) { g_state.networkInterfaceName = v.toString(); });
        // Reads as empty and accepts a write without keeping it, unlike the constants, which raise
        // an error.
        addProperty(0x68030005, "NetworkName", [](Args &) { return Variant(QString()); }, [](Args &, const Variant &) {});
        boolean(0x68030004, "Remote", g_state.remote);
        long32(0x68030003, "Top", g_state.top);
        constant(0x68030002, "Version", QStringLiteral("1.2"));
        boolean(0x68030001, "Visible", g_state.visible);
        long32(0x68030000, "Width", g_state.width);
        addMethod(0x6003000E, "SendCommand", [this](Args &a) { return sendCommand(a); });
        logLine(QStringLiteral("initialize %1").arg(m_id));
    }
    int id() const { return m_id; }

private:
    void long32(DispId id, const char *name, int32_t &field)
    {
        // The capture refers to the caller's variable, not to the parameter, so that variable must
        // outlive the object. The g_state fields passed in do, being static.
        addProperty(id, QString::fromLatin1(name), [&field](Args &) { return Variant(field); },
                    [&field](Args &, const Variant &v) { field = v.toInt32(); });
    }
    void boolean(DispId id, const char *name, VbBool &field)
    {
        addProperty(id, QString::fromLatin1(name), [&field](Args &) { return Variant(field); },
                    [&field](Args &, const Variant &v) { field = v.toBool(); });
    }
    void constant(DispId id, const char *name, const QString &value)
    {
        // The value is captured by copy because callers pass temporaries, which are gone once the
        // constructor moves on.
        addProperty(id, QString::fromLatin1(name), [value](Args &) { return Variant(value); },
                    [](Args &, const Variant &) { readOnly(); });
    }
    // Writes a "begin" line before the work and an "end" line after it. A call that arrives during
    // the nested loop of command 99 can therefore log its pair between those two.
    Variant sendCommand(Args &a)
    {
        const int32_t command = a.at(0).toInt32();
        const int16_t cls = a.at(1).toInt16();
        logLine(QStringLiteral("begin %1 %2 %3 %4").arg(m_id).arg(command).arg(cls).arg(a.at(2).toString()));
        if (command == 13)
            g_state.visible = VbTrue;
        if (command == 99) {
            QEventLoop loop;
            // With ClassId 5 the loop runs for 500 ms. Events are still processed meanwhile, which
            // a plain sleep would prevent.
            QTimer::singleShot(cls * 100, &loop, &QEventLoop::quit);
            loop.exec();
        }
        logLine(QStringLiteral("end %1 %2").arg(m_id).arg(command));
        return {};
    }
    int m_id;
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Stops one short of the end, so a switch without a value is ignored; if a switch is repeated,
    // the last one wins.
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--class"))
            g_classId = args[i + 1];
        else if (args[i] == QLatin1String("--log"))
            g_logPath = args[i + 1];
    }
    // The environment is only a fallback: a class or log path from the command line takes
    // precedence.
    if (g_classId.isEmpty())
        g_classId = qEnvironmentVariable("QOR_TEST_SERVER_CLASS");
    if (g_logPath.isEmpty())
        g_logPath = qEnvironmentVariable("QOR_TEST_SERVER_LOG");
    // Must come before the mode is read, since App reports Standalone until a mode is set.
    outproc::detectStartMode();
    if (App::startMode() != StartMode::Automation) {
        logLine(QStringLiteral("started by hand"));
        return 0;
    }
    int nextId = 0;
    outproc::ServerClass cls;
    cls.classId = g_classId;
    // Ids count from 1. The counter is captured by reference and declared before the server, so it
    // outlives it.
    cls.initialize = [&nextId] { return std::make_shared<TestApplication>(++nextId); };
    // The cast holds because initialize makes nothing but TestApplication objects.
    cls.terminate = [](const ObjectRef &o) { logLine(QStringLiteral("terminate %1").arg(static_cast<TestApplication &>(*o).id())); };
    // True after SendCommand 13 or after a host writes Visible, and False again once Visible is
    // cleared.
    cls.windowOpen = [] { return g_state.visible.isTrue(); };
    // An unset or non-numeric variable reads as 0, which selects the default of 20000 ms below.
    cls.firstObjectTimeoutMs = qEnvironmentVariableIntValue("QOR_TEST_SERVER_FIRST_OBJECT_MS");
    if (cls.firstObjectTimeoutMs <= 0)
        cls.firstObjectTimeoutMs = 20000;
    try {
        outproc::AutomationServer server(cls);
        server.start();
        logLine(QStringLiteral("serving"));
        // The server object stays in scope for the whole event loop and is destroyed only after
        // "exit" is logged.
        const int rc = app.exec();
        logLine(QStringLiteral("exit"));
        return rc;
    } catch (const VbError &e) {
        logLine(QStringLiteral("failed %1").arg(e.description()));
        std::fprintf(stderr, "outproc_test_server: %s\n", qPrintable(e.description()));
        return 1;
    }
}
