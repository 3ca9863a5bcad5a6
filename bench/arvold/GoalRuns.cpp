/*
 * Starts the measured programs as separate processes, times them from just before their start or a
 * request to them, and hands the results back as plain structs. Times are differences of
 * nanosecond stamps from one monotonic clock, so a stamp written by a child process can be
 * subtracted by this one. Whatever goes wrong is thrown as a runtime_error, so a run either gives
 * complete figures or none. Each run also waits for the program it measured to end, because the
 * next one has to start it afresh.
 */
#include "GoalRuns.h"

#include "lns/NetworkDb.h"
#include "lns/NetworkModel.h"
#include "outproc/AutomationClient.h"
#include "runtime/PhaseLog.h"

#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QThread>
#include <stdexcept>

using namespace arvoldsupport;
using qor::phase::now;

namespace bench {

namespace {
const QString kMain = QStringLiteral("frmMain");
const QString kNoOpClass = QStringLiteral("QorBench.Application");
// The k-th update writes level 20 + 17 * k, so five updates use 20, 37, 54, 71 and 88, which all
// fit in one byte.
constexpr int kLampUpdates = 5;

[[noreturn]] void fail(const QString &what) { throw std::runtime_error(what.toStdString()); }

double msSinceNs(int64_t from) { return double(now() - from) / 1e6; }

bool served(const QString &name)
{
    // Without a connection to the session bus there is no interface object, and the name then
    // counts as not served.
    auto *bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(name).value();
}

// Waits (events running, no fixed sleeps) until the condition holds; false after timeoutMs.
template <class F>
bool waitFor(F condition, int timeoutMs = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        // The time limit is looked at only after the condition has failed, so a condition that
        // already holds succeeds without any wait.
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        // processEvents returns at once when nothing is pending; this short pause keeps the loop
        // from taking a whole processor away from the program being measured.
        QThread::usleep(200);
    }
    return true;
}

// The process must still be running: Linux drops the memory lines from the status file once a
// process has exited, and the search then ends in the failure below.
double peakMbOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("no memory figures for process %1").arg(pid));
    // VmHWM is the highest resident size so far, given in kB. A line with "51200 kB" after the
    // colon is cut to "51200" and gives 50 MB.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    fail(QStringLiteral("no peak memory for process %1").arg(pid));
}

QString program(const QString &name) { return ArvoldProcess::program(name); }

QProcessEnvironment offscreen()
{
    // The platform is forced here even when a display exists, so a yardstick and the program
    // compared with it draw in the same way.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

int64_t lampNv(qor::lns::NetworkModel &model)
{
    // Each lookup runs only if the one before it found something, so a gap at any level ends in
    // the single failure at the bottom.
    const auto network = model.findNetwork(QStringLiteral("Demo"));
    const auto system = network ? model.systemByNumber(*network, 1) : std::nullopt;
    const auto subsystem = system ? model.findSubsystem(*system, QStringLiteral("Floor 1")) : std::nullopt;
    const auto device = subsystem ? model.findDevice(*subsystem, QStringLiteral("Controller 1")) : std::nullopt;
    if (device)
        for (const auto &o : model.deviceObjects(device->id))
            for (const auto &nv : model.nvs(o.id))
                if (nv.name == QLatin1String(kLampNv))
                    return nv.id;
    fail(QStringLiteral("the demo device has no lamp network variable"));
}

// Every CP written between the two puts of the mode property, the last row restoring it.
void checkSend(const ArvoldProcess &s, qint64 from)
{
    int writes = 0;
    const QJsonArray rows = s.journal(from);
    // Each comparison adds 0 or 1. The caller takes the starting journal id just before the click,
    // which keeps the rows of the earlier configuration out of the count.
    for (const QJsonValue &r : rows)
        writes += r[QLatin1String("kind")].toString() == QLatin1String("cp-write");
    if (writes != 44 || rows.isEmpty() || rows.last()[QLatin1String("kind")].toString() != QLatin1String("system-mode"))
        fail(QStringLiteral("the send wrote %1 CP values instead of 44").arg(writes));
}

void lampUpdates(ArvoldProcess &s, std::vector<double> &out)
{
    qor::lns::NetworkDb db(s.database(), qor::lns::NetworkDb::OpenMode::Existing);
    qor::lns::NetworkModel model(db);
    const int64_t nv = lampNv(model);
    for (int k = 0; k < kLampUpdates; ++k) {
        // The level is shown in halves: k = 3 gives level 71 and state 1, so the boxes must read
        // "35.5" and "On". Both texts change with every k, so what the previous update left in the
        // boxes cannot end the wait early.
        const int level = 20 + 17 * k, state = k % 2;
        const QString levelText = QString::number(level / 2.0, 'f', 1), stateText = state ? "On" : "Off";
        QByteArray raw;
        raw.append(char(level)).append(char(state));
        // The clock starts before the database write, so the reading covers the write, the way to
        // the other process and the remote reads that find the new text.
        const int64_t from = now();
        model.setNvRaw(nv, raw, QStringLiteral("bench"));
        while (s.forms().text(kMain, "TextBox", 27) != levelText || s.forms().text(kMain, "TextBox", 26) != stateText)
            if (msSinceNs(from) > 10000)
                fail(QStringLiteral("the lamp value %1 did not show within 10 s").arg(levelText));
        out.push_back(msSinceNs(from));
    }
}
} // namespace

EmptyRun emptyWindow()
{
    QProcess p;
    p.setProcessEnvironment(offscreen());
    const int64_t exec = now();
    p.start(program(QStringLiteral("bench_empty_widgets")), {QStringLiteral("--paint")});
    // Output may arrive in pieces, so the loop goes on until a whole line is there; a timeout or
    // an early exit leaves the line incomplete, and the check below rejects it.
    while (!p.canReadLine() && p.waitForReadyRead(10000)) {
    }
    const QByteArray line = p.readLine().trimmed();
    if (!line.startsWith("painted "))
        fail(QStringLiteral("the empty program did not paint its window"));
    // The number after the eight characters of "painted " is the child's own clock stamp, so the
    // delay in reading its output does not count. The peak memory has to be read here, before the
    // input channel is closed and the program is awaited to end.
    EmptyRun r{double(line.mid(8).toLongLong() - exec) / 1e6, peakMbOf(p.processId())};
    p.closeWriteChannel();
    p.waitForFinished(10000);
    return r;
}

double noOpConfigure()
{
    const int64_t from = now();
    const auto r = outproc_test::runTool(program(QStringLiteral("qor-nettool")),
                                         {QStringLiteral("configure"), kNoOpClass, QLatin1String(kDemoObject), QStringLiteral("--program"),
                                          program(QStringLiteral("bench_outproc_server"))},
                                         60000, offscreen());
    // Taken before the exit code is checked and before the wait for the plug-in's end, so neither
    // adds to the result.
    const double ms = msSinceNs(from);
    if (r.exitCode != 0)
        fail(QStringLiteral("configure on the do-nothing plug-in failed: ") + r.err);
    // The next run starts the plug-in afresh.
    if (!waitFor([] { return !served(kNoOpClass); }))
        fail(QStringLiteral("the do-nothing plug-in did not end"));
    return ms;
}

ConfigureRun arvoldConfigure(ArvoldProcess &s, int run)
{
    ConfigureRun r;
    const int64_t from = now();
    const auto c = s.configure();
    r.configureMs = msSinceNs(from);
    if (c.exitCode != 0)
        fail(QStringLiteral("configure failed: ") + c.err);
    // These remote calls come after the time has been taken; they prove that the time covers a
    // filled dialog and not just an early return.
    if (!s.forms().shown(kMain) || s.forms().text(kMain, "TextBox", 0).isEmpty())
        fail(QStringLiteral("SendCommand returned before the dialog was shown and filled"));
    // Read before Apply is clicked, so the figure covers opening the dialog but not the send or
    // the lamp updates.
    r.peakMb = peakMbOf(s.programPid());

    s.forms().setText(kMain, "TextBox", 0, QString::number(50 + run % 10));
    // The new text and the journal position are dealt with before the send clock starts, which
    // leaves only the click inside the measured time.
    const qint64 journalFrom = s.lastJournalId();
    const int64_t sendFrom = now();
    s.forms().click(kMain, "CommandButton", 2);
    r.sendMs = msSinceNs(sendFrom);
    checkSend(s, journalFrom);

    lampUpdates(s, r.lampMs);
    s.forms().unload(kMain);
    if (!s.waitForProgramEnd())
        fail(QStringLiteral("Arvold did not end after its dialog was closed"));
    return r;
}

AloneRun arvoldAlone(const ArvoldProcess &s)
{
    const QString log = s.filePath(QStringLiteral("phases.log"));
    // Marks left in an old log would satisfy the wait for the painted dialog at once and give
    // times from another start.
    QFile::remove(log);
    QProcessEnvironment env = offscreen();
    env.insert(QStringLiteral("QOR_LNS_DATABASE"), s.database());
    env.insert(QStringLiteral("QOR_REGISTRY_FILE"), s.filePath(QStringLiteral("registry.reg")));
    env.insert(QStringLiteral("QOR_DIALOG_ANSWERS"), s.filePath(QStringLiteral("answers.txt")));
    env.insert(QStringLiteral("QOR_DIALOG_RECORD"), s.filePath(QStringLiteral("shown.jsonl")));
    env.insert(QStringLiteral("QOR_FORMS_AUTOMATION"), QStringLiteral("1"));
    env.insert(QLatin1String(qor::phase::kPathVariable), log);

    AloneRun r;
    QProcess p;
    p.setProcessEnvironment(env);
    r.exec = now();
    p.start(program(QStringLiteral("Arvold")), {QStringLiteral("-Embedding")});
    // The request can only go out once the program owns its bus name. This wait lies inside the
    // measured time, so its polling step adds a little to it.
    if (!waitFor([] { return served(QLatin1String(kClassId)); }))
        fail(QStringLiteral("Arvold did not take its bus name"));
    auto app = qor::outproc::RemoteObject::create(QLatin1String(kClassId), qor::outproc::ClientOptions());
    app->sendCommand(13, 28, QLatin1String(kDemoObject));
    // The log is read again on each pass until the mark appears. The painted time comes from the
    // mark itself, so noticing it late does not change the result.
    if (!waitFor([&] { return PhaseMarks::read(log).at(QStringLiteral("painted frmMain")).has_value(); }))
        fail(QStringLiteral("Arvold's dialog was not painted"));
    r.marks = PhaseMarks::read(log);
    // The mark can be dereferenced without a check because the wait above has already found it in
    // the same log.
    r.paintedMs = double(*r.marks.at(QStringLiteral("painted frmMain")) - r.exec) / 1e6;

    qor::forms::RemoteFormsClient forms{QString::fromLatin1(kClassId)};
    // The dialog is unloaded and the reference released before the wait, so that neither keeps the
    // program running.
    forms.unload(kMain);
    app->release();
    if (!p.waitForFinished(20000))
        fail(QStringLiteral("Arvold did not end after its dialog was closed"));
    return r;
}

} // namespace bench
