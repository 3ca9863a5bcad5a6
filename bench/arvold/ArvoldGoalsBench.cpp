// The light-controller plug-in's speed and memory goals, each beside its yardstick, measured in one
// run: every session (first argument, default 9) runs the yardsticks and the measured programs in
// turn, each started afresh, and the medians are printed with their ratios:
//   configure        "qor-nettool configure" on Arvold against the same on a Qt Widgets plug-in
//                    whose SendCommand does nothing (the same D-Bus exchange);
//   dialog painted   Arvold from its exec until its dialog is painted (this process as its host)
//                    against an empty Qt Widgets program from its exec until its window is painted;
//   CP walk          FetchCPs + ReadSettings inside the plug-in per CP read, from the plug-in's
//                    phase log (the first and the last access to its CPs, in microseconds);
//   send, lamp       Apply clicked across processes (every CP written and read back, the pages
//                    filled); a lamp value written by this process until the dialog shows it;
//   peak memory      Arvold with its dialog open against the empty program with its window open;
// and the phases of Arvold's start, from its phase log.
#include "BenchSupport.h"
#include "GoalRuns.h"

#include "outproc/SessionBus.h"

#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <optional>

using namespace bench;

namespace {
struct Samples {
    std::vector<double> configure, noOp, painted, empty, walkPerCp, send, lamp, peak, emptyPeak;
    std::map<QString, std::vector<double>> phases;
    std::vector<QString> phaseOrder;
    int cps = 0;

    void phase(const QString &name, std::optional<double> ms)
    {
        if (!ms)
            return;
        if (!phases.count(name))
            phaseOrder.push_back(name);
        phases[name].push_back(*ms);
    }
};

void addPhases(Samples &s, const AloneRun &r)
{
    const PhaseMarks &m = r.marks;
    auto since = [&](const QString &to) -> std::optional<double> {
        const auto b = m.at(to);
        return b ? std::optional<double>(double(*b - r.exec) / 1e6) : std::nullopt;
    };
    auto walkMs = [&](std::optional<int64_t> a, std::optional<int64_t> b) -> std::optional<double> {
        return m.walkCps && a && b ? std::optional<double>(double(*b - *a) / 1e6) : std::nullopt;
    };
    const auto command = m.at(QStringLiteral("call SendCommand"));
    const auto mainShown = m.at(QStringLiteral("show frmMain"));
    s.phase(QStringLiteral("process start (exec -> application made)"), since(QStringLiteral("app")));
    s.phase(QStringLiteral("library creation (by name: load and construct)"), m.creationMs());
    s.phase(QStringLiteral("splash (shown -> painted)"), m.msBetween(QStringLiteral("show frmSplash"), QStringLiteral("painted frmSplash")));
    s.phase(QStringLiteral("application made -> host's SendCommand arrives"), m.msBetween(QStringLiteral("app"), QStringLiteral("call SendCommand")));
    s.phase(QStringLiteral("dialog load (SendCommand -> CP walk)"), walkMs(command, m.walkBegin));
    s.phase(QStringLiteral("CP walk (FetchCPs + ReadSettings)"), walkMs(m.walkBegin, m.walkEnd));
    s.phase(QStringLiteral("  of it inside the CP accesses (LNS stand-in)"), walkMs(0, m.walkInsideLns));
    s.phase(QStringLiteral("pages filled (CP walk -> dialog shown)"), walkMs(m.walkEnd, mainShown));
    s.phase(QStringLiteral("show (dialog shown -> painted)"), m.msBetween(QStringLiteral("show frmMain"), QStringLiteral("painted frmMain")));
    s.phase(QStringLiteral("exec -> dialog painted"), r.paintedMs);
    if (m.walkCps) {
        s.walkPerCp.push_back(double(m.walkEnd - m.walkBegin) / 1e3 / m.walkCps);
        s.cps = m.walkCps;
    }
}

void row(const char *what, double measured, const char *unit, std::optional<double> yardstick, const char *goal, bool met)
{
    if (yardstick)
        std::printf("  %-44s %8.2f %-2s %8.2f %-2s %6.2f   %-8s %s\n", what, measured, unit, *yardstick, unit,
                    *yardstick > 0 ? measured / *yardstick : 0.0, goal, met ? "met" : "MISSED");
    else
        std::printf("  %-44s %8.2f %-2s %11s %6s   %-8s %s\n", what, measured, unit, "", "", goal, met ? "met" : "MISSED");
}
} // namespace

int main(int argc, char **argv)
{
    // A bus of its own that knows no installed service files: every program is started by path,
    // with this benchmark's environment.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    auto privateBus = qor::outproc::PrivateSessionBus::start();
    QCoreApplication app(argc, argv);
    const int runs = runsArgument(argc, argv, 9);
    Samples s;
    try {
        for (int i = 0; i < runs; ++i) {
            arvoldsupport::ArvoldProcess session;
            if (const QString error = session.createDemoNetwork(); !error.isEmpty())
                throw std::runtime_error(error.toStdString());
            const EmptyRun empty = emptyWindow();
            s.empty.push_back(empty.paintedMs);
            s.emptyPeak.push_back(empty.peakMb);
            const AloneRun alone = arvoldAlone(session);
            s.painted.push_back(alone.paintedMs);
            addPhases(s, alone);
            s.noOp.push_back(noOpConfigure());
            const ConfigureRun c = arvoldConfigure(session, i);
            s.configure.push_back(c.configureMs);
            s.peak.push_back(c.peakMb);
            s.send.push_back(c.sendMs);
            s.lamp.insert(s.lamp.end(), c.lampMs.begin(), c.lampMs.end());
            std::fprintf(stderr, "session %d of %d done\n", i + 1, runs);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "arvold_goals_bench: %s\n", e.what());
        return 1;
    }

    std::printf("sessions: %d, medians (offscreen; yardstick runs interleaved with the measured ones)\n", runs);
    std::printf("  %-44s %11s %11s %6s   %-8s\n", "goal", "measured", "yardstick", "ratio", "goal");
    const double configure = median(s.configure), noOp = median(s.noOp);
    row("nettool configure: Arvold / do-nothing", configure, "ms", noOp, "<= 1.3x", configure <= 1.3 * noOp);
    const double painted = median(s.painted), empty = median(s.empty);
    row("exec -> painted: Arvold / empty Qt Widgets", painted, "ms", empty, "<= 1.5x", painted <= 1.5 * empty);
    const double walk = median(s.walkPerCp);
    std::printf("  CP walk inside the plug-in, %d CPs read:\n", s.cps);
    row("  FetchCPs + ReadSettings per CP", walk, "us", std::nullopt, "<= 50 us", walk <= 50);
    const double send = median(s.send), lamp = median(s.lamp);
    row("Send across processes", send, "ms", std::nullopt, "<= 10 ms", send <= 10);
    row("lamp value written -> shown (other process)", lamp, "ms", std::nullopt, "<= 5 ms", lamp <= 5);
    const double peak = median(s.peak), emptyPeak = median(s.emptyPeak);
    row("peak memory: dialog open / empty window", peak, "MB", emptyPeak, "<= 1.5x", peak <= 1.5 * emptyPeak);
    std::printf("phases of Arvold's start (exec -> dialog painted, this process as host), medians:\n");
    for (const QString &name : s.phaseOrder)
        std::printf("  %-56s %8.2f ms\n", qPrintable(name), median(s.phases[name]));
    return 0;
}
