// The light-controller plug-in's speed and memory goals, each beside its yardstick, measured in one
// run: every session (first argument, default 9) runs the yardsticks and the measured programs in
// turn, each started afresh, and the medians are printed with their ratios:
//   configure        "qor-nettool configure" on Arvold against the same on a Qt Widgets plug-in
//                    whose SendCommand does nothing (the same D-Bus exchange);
//   dialog painted   Arvold from its exec until its dialog is painted (this process as its host)
//                    against an empty Qt Widgets program from its exec until its window is painted;
//   CP walk          FetchCPs + ReadSettings inside the plug-in per CP read, from the plug-in's
//                    phase log (the time inside those two procedures, in microseconds);
//   send, lamp       Apply clicked across processes (every CP written and read back, the pages
//                    filled); a lamp value written by this process until the dialog shows it;
//   peak memory      Arvold with its dialog open against the empty program with its window open;
// and the phases of Arvold's start, from its phase log.
#include "BenchSupport.h"
#include "PlugInSessions.h"

#include <cstdio>
#include <optional>

using namespace bench;

namespace {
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
    OwnBus bus;
    QCoreApplication app(argc, argv);
    const int runs = runsArgument(argc, argv, 9);
    Sessions s;
    QString error;
    s.programs = findPrograms(QStringLiteral(QOR_PROGRAMS_DIR), {QStringLiteral("Arvold")}, &error);
    try {
        if (!error.isEmpty() || !s.programs.front().problem.isEmpty())
            throw std::runtime_error((error.isEmpty() ? s.programs.front().problem : error).toStdString());
        runSessions(s, runs);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "arvold_goals_bench: %s\n", e.what());
        return 1;
    }
    const ProgramSamples &p = s.programs.front();
    if (!p.problem.isEmpty()) {
        std::fprintf(stderr, "arvold_goals_bench: %s\n", qPrintable(p.problem));
        return 1;
    }

    std::printf("sessions: %d, medians (offscreen; yardstick runs interleaved with the measured ones)\n", runs);
    std::printf("  %-44s %11s %11s %6s   %-8s\n", "goal", "measured", "yardstick", "ratio", "goal");
    const double configure = median(p.configure), noOp = median(s.noOp);
    row("nettool configure: Arvold / do-nothing", configure, "ms", noOp, "<= 1.3x", configure <= 1.3 * noOp);
    const double painted = median(p.painted), empty = median(s.empty);
    row("exec -> painted: Arvold / empty Qt Widgets", painted, "ms", empty, "<= 1.5x", painted <= 1.5 * empty);
    const double walk = median(p.walkPerCp);
    std::printf("  CP walk inside the plug-in, %d CPs read:\n", p.cps);
    row("  FetchCPs + ReadSettings per CP", walk, "us", std::nullopt, "<= 50 us", walk <= 50);
    const double send = median(p.send), lamp = median(p.live);
    row("Send across processes", send, "ms", std::nullopt, "<= 10 ms", send <= 10);
    row("lamp value written -> shown (other process)", lamp, "ms", std::nullopt, "<= 5 ms", lamp <= 5);
    const double peak = median(p.peak), emptyPeak = median(s.emptyPeak);
    row("peak memory: dialog open / empty window", peak, "MB", emptyPeak, "<= 1.5x", peak <= 1.5 * emptyPeak);
    std::printf("phases of Arvold's start (exec -> dialog painted, this process as host), medians:\n");
    for (const QString &name : s.phaseOrder)
        std::printf("  %-56s %8.2f ms\n", qPrintable(name), median(p.phases.at(name)));
    return 0;
}
