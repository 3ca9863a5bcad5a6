// The network tool as host of plug-in programs: it starts a program (through the bus or by path),
// creates its Application object, sets properties, sends commands and releases the object.
#include "HostOptions.h"
#include "NetToolCommand.h"
#include "outproc/AutomationClient.h"
#include "outproc/SessionBus.h"

#include <optional>

using namespace qor;
using namespace qor::outproc;

namespace nettool {
namespace {

// parseHostOptions is given the list that fits the command. The options that prepare a
// SendCommand, and --keep, are on this list only; get and set take the shorter one below.
const QStringList sendOptions{"--remote", "--interface", "--set", "--keep", "--program", "--object"};
const QStringList propertyOptions{"--program", "--object"};

// The normal output is flushed first so that the lines leading up to the error appear before it
// when both streams go to one terminal. The cast to unsigned gives negative numbers their usual
// 8-digit form: -2147467259 prints as 80004005, and 13 as 0000000D.
void printError(CommandContext &ctx, const VbError &e)
{
    ctx.out.flush();
    ctx.err << "error " << e.number() << " (0x" << QString::number(uint32_t(e.number()), 16).toUpper().rightJustified(8, u'0')
            << ") from " << (e.source().isEmpty() ? QStringLiteral("(no source)") : e.source()) << ": " << e.description() << '\n';
}

// The host's connection to the program: a session bus (a private one when none is running) and
// the object, created or attached. The object is released before the bus goes.
class Host {
public:
    Host(CommandContext &ctx, const QString &progId, const HostOptions &o) : m_ctx(ctx)
    {
        // The result is set only when a private bus had to be started; with a running session bus
        // it is null. The bus must be there before the object is created or attached below.
        m_bus = ensureSessionBus();
        // Tested before any program is started. If this throws, the destructor of Host does not
        // run, but the members built so far are still destroyed, so the private bus ends too.
        if (m_bus && o.keep)
            raiseError(ErrNo::InvalidCall, QStringLiteral("qor-nettool"),
                       QStringLiteral("--keep needs a session bus: the private one ends with qor-nettool, and the object with it"));
        if (m_bus)
            ctx.err << "qor-nettool: no session bus is running; using a private one at " << m_bus->address() << '\n';
        ClientOptions options;
        options.programPath = o.program;
        // Set before the object exists, while the matching call to keep() below needs the finished
        // object. The two belong together and both follow --keep.
        options.boundToCaller = !o.keep;
        // An attached object already exists, so only the create branch can report that the program
        // was started.
        if (!o.object.isEmpty()) {
            m_object = RemoteObject::attach(progId, o.object, options);
            ctx.out << "using " << o.object << '\n';
        } else {
            m_object = RemoteObject::create(progId, options);
            if (m_object->startedProgram())
                ctx.out << "started " << progId << '\n';
            ctx.out << "created " << m_object->path() << '\n';
        }
        if (o.keep)
            m_object->keep();
        // The options belong to the caller, so the destructor needs its own copy of this choice.
        m_keep = o.keep;
    }
    ~Host()
    {
        if (!m_object)
            return;
        // A kept object outlives this process, so the user is told how to end it by hand. The path
        // and class id are the ones a later call with --object needs.
        if (m_keep) {
            m_ctx.out << "kept " << m_object->path() << " (release it with: gdbus call --session --dest " << m_object->classId()
                      << " --object-path " << m_object->path() << " --method qor.Automation.Object.Release)\n";
            return;
        }
        // An exception that leaves a destructor ends the process, so a failed release is printed
        // here and goes no further. It does not change the exit code of the action.
        try {
            m_object->release();
            m_ctx.out << "released " << m_object->path() << '\n';
        } catch (const VbError &e) {
            printError(m_ctx, e);
        }
        m_object.reset();
    }
    RemoteObject &object() { return *m_object; }

private:
    CommandContext &m_ctx;
    std::unique_ptr<PrivateSessionBus> m_bus; // declared first: destroyed after the object
    std::unique_ptr<RemoteObject> m_object;
    bool m_keep = false;
};

// Runs a host action; a run-time error is printed with number, source and description.
int hostRun(CommandContext &ctx, const std::function<void()> &fn)
{
    try {
        fn();
        return 0;
    } catch (const VbError &e) {
        printError(ctx, e);
        return 1;
    }
}

int sendCommand(CommandContext &ctx, const QString &progId, int32_t command, int16_t cls, const QString &objectName, const HostOptions &o)
{
    // The object is prepared completely before the command is sent: first Remote, then the
    // interface, then the --set values. An error in any of these steps skips the command.
    return hostRun(ctx, [&] {
        Host host(ctx, progId, o);
        RemoteObject &app = host.object();
        if (o.remote) {
            app.set(QStringLiteral("Remote"), VbTrue);
            ctx.out << "Remote = True\n";
        }
        // A null string means that the option was not given. An empty but non-null name is still
        // passed on, so the property can be set to empty text.
        if (!o.interfaceName.isNull()) {
            app.set(QStringLiteral("NetworkInterfaceName"), o.interfaceName);
            ctx.out << "NetworkInterfaceName = " << o.interfaceName << '\n';
        }
        // Applied one after the other, so the last of two values for the same property stays. As
        // this comes after the two options above, a --set of Remote or NetworkInterfaceName
        // replaces their value.
        for (const auto &[prop, value] : o.sets) {
            app.set(prop, parseValue(value));
            ctx.out << prop << " = " << value << '\n';
        }
        ctx.out << "SendCommand(" << command << ", " << cls << ", \"" << objectName << "\")\n";
        // The call below blocks until the program answers, which can take long if it opens a
        // dialog. Without the flush the lines so far might not be seen until then.
        ctx.out.flush();
        app.sendCommand(command, cls, objectName);
        ctx.out << "SendCommand returned\n";
    });
}

// The text is read as 64 bits and then compared with the limits, so a number that is too large is
// refused and not wrapped. CLASS 40000 fails against the limit 32767; a plain cast to 16 bits
// would have made it -25536. The empty result means that the message has already been printed.
std::optional<int32_t> toNumber(CommandContext &ctx, const QString &text, const char *what, int32_t min, int32_t max)
{
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    if (!ok || n < min || n > max) {
        ctx.err << "qor-nettool: " << what << " must be a number from " << min << " to " << max << ", not \"" << text << "\"\n";
        return std::nullopt;
    }
    return int32_t(n);
}

int cmdSend(CommandContext &ctx)
{
    HostOptions o;
    if (!parseHostOptions(ctx, sendOptions, o))
        return 2;
    if (o.positional.size() != 4) {
        ctx.err << "usage: qor-nettool send PROGID COMMAND CLASS OBJECTPATH [options]\n";
        return 2;
    }
    // Both numbers are read before either is tested, so one call reports both mistakes.
    const auto command = toNumber(ctx, o.positional[1], "COMMAND", INT32_MIN, INT32_MAX);
    const auto cls = toNumber(ctx, o.positional[2], "CLASS", INT16_MIN, INT16_MAX);
    if (!command || !cls)
        return 2;
    // The cast loses nothing, because toNumber has held the class within the 16-bit limits.
    return sendCommand(ctx, o.positional[0], *command, int16_t(*cls), o.positional[3], o);
}

// "configure" and "register": commands 13 (class 28, a LonMark object) and 50.
int cmdShorthand(CommandContext &ctx, int32_t command, int16_t cls, const char *usage)
{
    // Only the program and one name are left for the user to type, since the caller supplies
    // command and class. The options are the same as for send.
    HostOptions o;
    if (!parseHostOptions(ctx, sendOptions, o))
        return 2;
    if (o.positional.size() != 2) {
        ctx.err << "usage: qor-nettool " << usage << " [options]\n";
        return 2;
    }
    return sendCommand(ctx, o.positional[0], command, cls, o.positional[1], o);
}

int cmdGet(CommandContext &ctx)
{
    HostOptions o;
    if (!parseHostOptions(ctx, propertyOptions, o))
        return 2;
    if (o.positional.size() != 2) {
        ctx.err << "usage: qor-nettool get PROGID PROPERTY [--program PATH] [--object PATH]\n";
        return 2;
    }
    // The Host lives until the end of this lambda, so the value is read and printed first and the
    // "released" line follows it.
    return hostRun(ctx, [&] {
        Host host(ctx, o.positional[0], o);
        const Variant v = host.object().get(o.positional[1]);
        ctx.out << o.positional[1] << " = " << v.toString() << '\n';
    });
}

int cmdSet(CommandContext &ctx)
{
    HostOptions o;
    if (!parseHostOptions(ctx, propertyOptions, o))
        return 2;
    if (o.positional.size() != 3) {
        ctx.err << "usage: qor-nettool set PROGID PROPERTY VALUE [--program PATH] [--object PATH]\n";
        return 2;
    }
    // The text is turned into a typed value before it is sent. The line printed afterwards repeats
    // the text as typed; the property is not read back.
    return hostRun(ctx, [&] {
        Host host(ctx, o.positional[0], o);
        host.object().set(o.positional[1], parseValue(o.positional[2]));
        ctx.out << o.positional[1] << " = " << o.positional[2] << '\n';
    });
}

} // namespace

NETTOOL_COMMAND("send", "send PROGID COMMAND CLASS OBJECTPATH",
                "start/find the program, set properties, call SendCommand, release "
                "[--remote] [--interface NAME] [--set PROP=VALUE]... [--keep] [--program PATH] [--object PATH]",
                cmdSend);
// A command function takes nothing but the context, so a lambda without captures supplies the
// numbers and the usage text.
NETTOOL_COMMAND("configure", "configure PROGID OBJECTPATH", "send command 13, class 28 (open the configuration dialog)",
                [](CommandContext &ctx) { return cmdShorthand(ctx, 13, 28, "configure PROGID OBJECTPATH"); });
NETTOOL_COMMAND("register", "register PROGID NETWORK", "send command 50 (register the plug-in in the project)",
                [](CommandContext &ctx) { return cmdShorthand(ctx, 50, 0, "register PROGID NETWORK"); });
NETTOOL_COMMAND("get", "get PROGID PROPERTY", "read a property of the program's Application [--program PATH] [--object PATH]", cmdGet);
NETTOOL_COMMAND("set", "set PROGID PROPERTY VALUE", "set a property (True/False, numbers, text) [--program PATH] [--object PATH]", cmdSet);

} // namespace nettool
