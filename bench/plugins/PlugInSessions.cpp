/*
 * Finds the programs that can be measured, runs them beside the yardsticks and gathers every
 * figure in one Sessions object. findPrograms makes an entry for each matching folder, with a
 * problem text if it cannot run. runSessions takes the entries in turn through runProgram, which
 * stores the figures of a lone start and of a configure run and has addPhases split the lone start
 * into named phases. An entry's problem is the only switch that keeps it out of a session, so the
 * caller sets the platform and the programs before calling runSessions.
 */
#include "PlugInSessions.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace bench {

namespace {
// What the do-nothing plug-in is asked to configure: it reads nothing of it.
const QString kNoOpObject = QStringLiteral("Demo/System/Floor 1/Device 1/Block");

// A phase whose marks are absent leaves neither a sample nor a name, so phases of one program may
// hold different numbers of samples.
void addPhase(Sessions &s, ProgramSamples &p, const QString &name, std::optional<double> ms)
{
    if (!ms)
        return;
    // The map sorts its phases by name, so this list alone keeps the order in which they are
    // printed.
    if (std::find(s.phaseOrder.begin(), s.phaseOrder.end(), name) == s.phaseOrder.end())
        s.phaseOrder.push_back(name);
    p.phases[name].push_back(*ms);
}

void addPhases(Sessions &s, ProgramSamples &p, const AloneRun &r)
{
    const PhaseMarks &m = r.marks;
    // Marks and exec are nanoseconds on the same clock: exec at 1000000 and a mark at 3500000 give
    // 2.5 ms.
    auto since = [&](const QString &to) -> std::optional<double> {
        const auto b = m.at(to);
        return b ? std::optional<double>(double(*b - r.exec) / 1e6) : std::nullopt;
    };
    const auto command = m.at(QStringLiteral("call SendCommand"));
    const auto mainShown = m.at(QStringLiteral("show frmMain"));
    // Only a walk before the dialog was shown counts; a later ReadSettings, as after a Send,
    // belongs to no start phase.
    const auto walk = mainShown ? m.walkBefore(*mainShown) : std::nullopt;
    const auto ms = [](int64_t from, int64_t to) { return double(to - from) / 1e6; };
    addPhase(s, p, QStringLiteral("process start (exec -> application made)"), since(QStringLiteral("app")));
    addPhase(s, p, QStringLiteral("library creation (by name: load and construct)"), m.creationMs());
    addPhase(s, p, QStringLiteral("splash (shown -> painted)"), m.msBetween(QStringLiteral("show frmSplash"), QStringLiteral("painted frmSplash")));
    addPhase(s, p, QStringLiteral("application made -> host's SendCommand arrives"), m.msBetween(QStringLiteral("app"), QStringLiteral("call SendCommand")));
    if (walk) {
        addPhase(s, p, QStringLiteral("dialog load (SendCommand -> FetchCPs)"),
                 command ? std::optional<double>(ms(*command, walk->begin)) : std::nullopt);
        addPhase(s, p, QStringLiteral("CP walk (inside FetchCPs + ReadSettings)"), walk->insideMs);
        if (m.walkCps)
            addPhase(s, p, QStringLiteral("  of it inside the CP accesses (LNS stand-in)"), double(m.walkInsideLns) / 1e6);
        // What remains of the stretch from the walk's begin to its end: 1.6 ms with 1.0 ms inside
        // the two procedures leaves 0.6 ms.
        addPhase(s, p, QStringLiteral("other steps between FetchCPs and ReadSettings"), ms(walk->begin, walk->end) - walk->insideMs);
        addPhase(s, p, QStringLiteral("pages filled (ReadSettings -> dialog shown)"), ms(walk->end, *mainShown));
    }
    addPhase(s, p, QStringLiteral("show (dialog shown -> painted)"), m.msBetween(QStringLiteral("show frmMain"), QStringLiteral("painted frmMain")));
    addPhase(s, p, QStringLiteral("exec -> dialog painted"), r.paintedMs);
    // The count is tested first because it is the divisor: 0.2 ms over 4 CPs is 50 us per CP.
    if (walk && m.walkCps) {
        p.walkPerCp.push_back(walk->insideMs * 1e3 / m.walkCps);
        p.cps = m.walkCps;
    }
}

// Both runs share one session and its demo network, and aloneRun ends its program before
// configureRun needs one. If the second throws, the painted time and phases of the first stay
// stored, so painted can hold one sample more than configure.
void runProgram(Sessions &s, ProgramSamples &p)
{
    plugintest::PlugInProcess session(p.device, s.platform);
    if (const QString error = session.createDemoNetwork({p.device}); !error.isEmpty())
        throw std::runtime_error(error.toStdString());
    const AloneRun alone = aloneRun(session);
    p.painted.push_back(alone.paintedMs);
    addPhases(s, p, alone);
    const ConfigureRun c = configureRun(session, p.drive);
    p.configure.push_back(c.configureMs);
    p.peak.push_back(c.peakMb);
    if (c.sendMs)
        p.send.push_back(*c.sendMs);
    p.live.insert(p.live.end(), c.liveMs.begin(), c.liveMs.end());
}
} // namespace

std::vector<ProgramSamples> findPrograms(const QString &programsDir, const QStringList &only, QString *error)
{
    std::vector<ProgramSamples> out;
    // Starts as every name asked for; each folder found strikes out its own, and what is left
    // becomes the error.
    QStringList unknown = only;
    const QDir dir(programsDir);
    for (const QString &folder : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString conf = dir.filePath(folder + QStringLiteral("/demo/device.conf"));
        if (!QFileInfo::exists(conf))
            continue;
        if (!only.isEmpty() && !only.contains(folder, Qt::CaseInsensitive))
            continue;
        unknown.removeIf([&](const QString &name) { return name.compare(folder, Qt::CaseInsensitive) == 0; });
        ProgramSamples p;
        p.folder = folder;
        p.device = plugintest::readDeviceDescription(conf, &p.problem);
        if (p.problem.isEmpty())
            p.drive = readDialogDrive(p.device, conf, &p.problem);
        // Tested only while no problem is set, so an earlier message about the description is not
        // overwritten.
        if (const QString file = plugintest::PlugInProcess::program(p.device.program); p.problem.isEmpty() && !QFileInfo(file).isExecutable())
            p.problem = QStringLiteral("not built (%1)").arg(file);
        out.push_back(std::move(p));
    }
    if (error)
        *error = unknown.isEmpty() ? QString() : QStringLiteral("no program folder with a demo device: ") + unknown.join(QStringLiteral(", "));
    return out;
}

void runSessions(Sessions &s, int runs)
{
    const size_t n = s.programs.size();
    for (int i = 0; i < runs; ++i) {
        const EmptyRun empty = emptyWindow(s.platform);
        s.empty.push_back(empty.paintedMs);
        s.emptyPeak.push_back(empty.peakMb);
        s.noOp.push_back(noOpConfigure(kNoOpObject, s.platform));
        for (size_t j = 0; j < n; ++j) {
            // Turns the starting program by one each session, so none always runs first: with
            // three programs the second session takes 1, 2, 0.
            ProgramSamples &p = s.programs[(i + j) % n];
            if (!p.problem.isEmpty())
                continue;
            // A failure here stops this one program; the yardsticks run outside the try, so theirs
            // ends all the sessions.
            try {
                runProgram(s, p);
            } catch (const std::exception &e) {
                p.problem = QStringLiteral("session %1: %2").arg(i + 1).arg(QString::fromStdString(e.what()));
                std::fprintf(stderr, "%s: %s\n", qPrintable(p.folder), qPrintable(p.problem));
            }
        }
        s.runs = i + 1;
        std::fprintf(stderr, "session %d of %d done\n", i + 1, runs);
    }
}

// The variable must be set before the bus starts, because a child process takes its environment at
// its start.
OwnBus::OwnBus()
{
    qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
    m_bus = qor::outproc::PrivateSessionBus::start();
}

} // namespace bench
