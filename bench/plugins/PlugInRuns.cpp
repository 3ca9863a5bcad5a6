/*
 * Times plug-in programs and their yardsticks from outside, each run in freshly started processes.
 * emptyWindow and noOpConfigure give the yardsticks; configureRun takes a session through
 * configure, a send and live updates; aloneRun starts the program itself and reads the times from
 * its phase log. A run that goes wrong throws std::runtime_error instead of returning a doubtful
 * figure. Times are differences of phase::now() in nanoseconds, and the runs wait for their
 * program to finish before they return, so that the next one starts cold.
 */
#include "PlugInRuns.h"

#include "lns/NetworkDb.h"
#include "lns/NetworkModel.h"
#include "outproc/AutomationClient.h"
#include "runtime/PhaseLog.h"

#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QThread>
#include <stdexcept>

using plugintest::PlugInProcess;
using qor::phase::now;

namespace bench {

namespace {
// Must equal the class name that bench_outproc_server falls back to without --class, because
// noOpConfigure passes no class to the server.
const QString kNoOpClass = QStringLiteral("QorBench.Application");
constexpr int kLiveUpdates = 5;
constexpr int kLiveTimeoutMs = 10000;

[[noreturn]] void fail(const QString &what) { throw std::runtime_error(what.toStdString()); }

double msSinceNs(int64_t from) { return double(now() - from) / 1e6; }

bool served(const QString &name)
{
    auto *bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(name).value();
}

// Waits (events running, no fixed sleeps) until the condition holds; false after timeoutMs.
template <class F>
bool waitFor(F condition, int timeoutMs = 20000)
{
    // The condition is tested before the clock, so one that already holds returns at once. The
    // pauses between tests make this too coarse for timing; the figures are taken before such a
    // wait or from the phase log.
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(200);
    }
    return true;
}

// VmHWM is the kernel's peak resident size in kB, so 51200 becomes 50 MB. The process must still
// be running, since the figure goes away with it.
double peakMbOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("no memory figures for process %1").arg(pid));
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    fail(QStringLiteral("no peak memory for process %1").arg(pid));
}

QString program(const QString &name) { return PlugInProcess::program(name); }

QProcessEnvironment drawingOn(const QString &platform)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    return env;
}

// The id of the drive's live NV on the session's demo device.
int64_t liveNv(qor::lns::NetworkModel &model, const plugintest::DeviceDescription &d, const DialogDrive &drive)
{
    // Each lookup passes an empty result on to the next, so a missing network, system, subsystem,
    // device, block or NV ends at the one failure below.
    const auto network = model.findNetwork(QLatin1String(plugintest::kDemoNetwork));
    const auto system = network ? model.systemByNumber(*network, 1) : std::nullopt;
    const auto subsystem = system ? model.findSubsystem(*system, d.subsystem) : std::nullopt;
    const auto device = subsystem ? model.findDevice(*subsystem, d.device) : std::nullopt;
    if (device)
        for (const auto &o : model.deviceObjects(device->id))
            if (o.name == drive.liveBlock)
                for (const auto &nv : model.nvs(o.id))
                    if (nv.name == drive.liveNv)
                        return nv.id;
    fail(QStringLiteral("the demo device has no network variable %1/%2").arg(drive.liveBlock, drive.liveNv));
}

// The "cp-write" rows of the journal after row `from`.
int cpWritesSince(const PlugInProcess &s, qint64 from)
{
    int writes = 0;
    for (const QJsonValue &r : s.journal(from))
        writes += r[QLatin1String("kind")].toString() == QLatin1String("cp-write");
    return writes;
}

std::optional<double> send(PlugInProcess &s, const DialogDrive &drive)
{
    if (!drive.hasSend())
        return std::nullopt;
    // Only the last step is timed. In "set TextBox(0)=55; click CommandButton(2)" the text is set
    // here, before the clock starts.
    for (qsizetype i = 0; i + 1 < drive.send.size(); ++i)
        perform(s.forms(), drive.send[i]);
    // Read after the preparing steps, so that CP values they write are not counted, and before the
    // clock starts, so that the query is not timed.
    const qint64 journalFrom = s.lastJournalId();
    const int64_t from = now();
    perform(s.forms(), drive.send.last());
    const double ms = msSinceNs(from);
    // The journal is read once, without waiting, so the rows must be there when the last step
    // returns.
    const int writes = cpWritesSince(s, journalFrom);
    if (writes == 0)
        fail(QStringLiteral("the send wrote no CP value"));
    if (drive.sendWrites >= 0 && writes != drive.sendWrites)
        fail(QStringLiteral("the send wrote %1 CP values instead of %2").arg(writes).arg(drive.sendWrites));
    return ms;
}

// Values of the live NV written in turn by this process (another than the program's), each timed
// until the dialog shows it.
void liveUpdates(PlugInProcess &s, const DialogDrive &drive, std::vector<double> &out)
{
    if (!drive.hasLive())
        return;
    qor::lns::NetworkDb db(s.database(), qor::lns::NetworkDb::OpenMode::Existing);
    qor::lns::NetworkModel model(db);
    const int64_t nv = liveNv(model, s.device(), drive);
    for (int k = 0; k < kLiveUpdates; ++k) {
        // The values are taken round and round: with two of them, the five updates write 0, 1, 0,
        // 1, 0.
        const LiveValue &v = drive.live[k % drive.live.size()];
        // If the dialog showed the value already, the wait below would end at once and time
        // nothing. Neighbouring values therefore need checks that tell them apart.
        if (holds(s.forms(), v.shows))
            fail(QStringLiteral("the dialog shows the live value %1 before it is written").arg(v.rawText));
        const int64_t from = now();
        if (!model.setNvRaw(nv, v.raw, QStringLiteral("bench")))
            fail(QStringLiteral("the live value %1 is the NV's value already").arg(v.rawText));
        // Polls without a pause, so the figure includes the remote reads themselves, up to the
        // first round in which all checks hold.
        while (!holds(s.forms(), v.shows))
            if (msSinceNs(from) > kLiveTimeoutMs)
                fail(QStringLiteral("the live value %1 was not shown within %2 s: %3")
                         .arg(v.rawText)
                         .arg(kLiveTimeoutMs / 1000)
                         .arg(firstMismatch(s.forms(), v.shows)));
        out.push_back(msSinceNs(from));
    }
}
} // namespace

EmptyRun emptyWindow(const QString &platform)
{
    QProcess p;
    p.setProcessEnvironment(drawingOn(platform));
    const int64_t exec = now();
    p.start(program(QStringLiteral("bench_empty_widgets")), {QStringLiteral("--paint")});
    // Ends once a whole line is there, or when no more output comes within 10 seconds or the
    // program ends; the test below then refuses what was read.
    while (!p.canReadLine() && p.waitForReadyRead(10000)) {
    }
    const QByteArray line = p.readLine().trimmed();
    if (!line.startsWith("painted "))
        fail(QStringLiteral("the empty program did not paint its window"));
    // The program prints a CLOCK_MONOTONIC time, so now() has to count on that same clock. The
    // peak is read before the input is closed, because closing it makes the program quit.
    EmptyRun r{double(line.mid(8).toLongLong() - exec) / 1e6, peakMbOf(p.processId())};
    p.closeWriteChannel();
    p.waitForFinished(10000);
    return r;
}

double noOpConfigure(const QString &object, const QString &platform)
{
    const int64_t from = now();
    const auto r = outproc_test::runTool(program(QStringLiteral("qor-nettool")),
                                         {QStringLiteral("configure"), kNoOpClass, object, QStringLiteral("--program"),
                                          program(QStringLiteral("bench_outproc_server"))},
                                         60000, drawingOn(platform));
    // Taken before the wait for the bus name to go, so the server's shutdown is not part of the
    // figure.
    const double ms = msSinceNs(from);
    if (r.exitCode != 0)
        fail(QStringLiteral("configure on the do-nothing plug-in failed: ") + r.err);
    // The next run starts the plug-in afresh.
    if (!waitFor([] { return !served(kNoOpClass); }))
        fail(QStringLiteral("the do-nothing plug-in did not end"));
    return ms;
}

ConfigureRun configureRun(PlugInProcess &s, const DialogDrive &drive)
{
    ConfigureRun r;
    const int64_t from = now();
    const auto c = s.configure();
    r.configureMs = msSinceNs(from);
    if (c.exitCode != 0)
        fail(QStringLiteral("configure failed: ") + c.err);
    // Looked at once, without waiting: the dialog must be up and filled by the time configure
    // returns, or the time above would cover only part of the work.
    if (!s.forms().shown(kMainForm))
        fail(QStringLiteral("SendCommand returned before the dialog was shown"));
    if (const QString wrong = firstMismatch(s.forms(), drive.filled); !wrong.isEmpty())
        fail(QStringLiteral("SendCommand returned before the dialog was filled: ") + wrong);
    // Read before the send and the live updates, so the peak covers the start and the first fill
    // only.
    r.peakMb = peakMbOf(s.programPid());
    r.sendMs = send(s, drive);
    liveUpdates(s, drive, r.liveMs);
    if (const QStringList shown = s.messages(); !shown.isEmpty())
        fail(QStringLiteral("the program showed a message: ") + shown.join(QStringLiteral(" / ")));
    s.forms().unload(kMainForm);
    if (!s.waitForProgramEnd())
        fail(QStringLiteral("the program did not end after its dialog was closed"));
    return r;
}

AloneRun aloneRun(const PlugInProcess &s)
{
    const QString log = s.filePath(QStringLiteral("phases.log"));
    // PhaseMarks keeps the first mark of each name, so marks left from an earlier run could end
    // the wait for "painted frmMain" too soon and give old times.
    QFile::remove(log);
    QProcessEnvironment env = s.environment();
    env.insert(QLatin1String(qor::phase::kPathVariable), log);
    const QString classId = s.device().classId;

    AloneRun r;
    QProcess p;
    p.setProcessEnvironment(env);
    r.exec = now();
    p.start(program(s.device().program), {QStringLiteral("-Embedding")});
    if (!waitFor([&] { return served(classId); }))
        fail(QStringLiteral("the program did not take its bus name"));
    // The options name no program, so the client is made only after the program started above
    // holds its bus name; that way exec belongs to the process being measured.
    auto app = qor::outproc::RemoteObject::create(classId, qor::outproc::ClientOptions());
    app->sendCommand(13, 28, s.device().configurePath());
    if (!waitFor([&] { return PhaseMarks::read(log).at(QStringLiteral("painted frmMain")).has_value(); }))
        fail(QStringLiteral("the program's dialog was not painted"));
    r.marks = PhaseMarks::read(log);
    // Subtracts a time taken here from one the program logged, which works because both come from
    // the same clock.
    r.paintedMs = double(*r.marks.at(QStringLiteral("painted frmMain")) - r.exec) / 1e6;

    qor::forms::RemoteFormsClient forms{classId};
    forms.unload(kMainForm);
    app->release();
    if (!outproc_test::finishes(p, 20000))
        fail(QStringLiteral("the program did not end after its dialog was closed"));
    return r;
}

} // namespace bench
