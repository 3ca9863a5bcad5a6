// Every plug-in program across processes, one row each, beside the yardsticks, measured in one
// run. The programs are those whose folders describe a demo device (demo/device.conf, with the
// "bench." keys saying what to drive, see DialogDrive.h). Every session runs the yardsticks and
// then each program in turn, each started afresh on a demo network of its own, and the medians are
// printed with their ratios to the yardsticks:
//   configure        "qor-nettool configure" to the dialog shown and filled, against the same on a
//                    Qt Widgets plug-in whose SendCommand does nothing (the same D-Bus exchange);
//   painted          the program from its exec until its dialog is painted (this process as its
//                    host) against an empty Qt Widgets program from its exec until its window is
//                    painted;
//   CP walk          FetchCPs + ReadSettings inside the plug-in per CP read (its phase log);
//   Send             the description's Send (every CP written and read back, the pages filled);
//   live             a value of the program's live NV written by this process until the dialog
//                    shows it;
//   peak memory      the program with its dialog open against the empty program with its window
//                    open;
// then the phases of each program's start, from its phase log. Everything draws offscreen unless
// --platform xcb asks for the X display $DISPLAY names, where every paint of a window reaches the
// display server.
//   plugins_goals_bench [runs] [--runs N] [--program NAME[,NAME...]]... [--platform offscreen|xcb]
#include "BenchSupport.h"
#include "PlugInSessions.h"

#include <QCommandLineParser>
#include <cstdio>

using namespace bench;

namespace {
constexpr int kDefaultRuns = 7;

// The goals every program is held to, from the light controller's: a figure above its goal is
// marked "!".
constexpr double kConfigureRatio = 1.3, kPaintedRatio = 1.5, kWalkUs = 50, kSendMs = 10, kLiveMs = 5, kPeakRatio = 1.5;

// The row's columns: the program, configure and its ratio, painted and its ratio, the CPs read,
// the CP walk, Send, live, peak memory and its ratio. Every figure is followed by its mark.
constexpr char kColumns[] = "%-20s %9s%8s %9s%8s %4s%10s %10s %10s %9s%8s\n";

const char *mark(bool missed) { return missed ? "!" : " "; }

QByteArray number(double v, const char *format = "%.2f") { return QString::asprintf(format, v).toLatin1(); }

// The median, "-" for no samples.
QByteArray figure(const std::vector<double> &v, const char *format = "%.2f")
{
    return v.empty() ? QByteArray("-") : number(median(v), format);
}

QByteArray ratio(const std::vector<double> &v, double yardstick, double goal)
{
    if (v.empty() || yardstick <= 0)
        return {};
    return number(median(v) / yardstick) + 'x' + mark(median(v) > goal * yardstick);
}

QByteArray absolute(const std::vector<double> &v, double goal, const char *format = "%.2f")
{
    return figure(v, format) + mark(!v.empty() && median(v) > goal);
}

void printRows(const Sessions &s)
{
    const double noOp = median(s.noOp), empty = median(s.empty), emptyPeak = median(s.emptyPeak);
    std::printf(kColumns, "", "configure", "", "painted", "", "", "CP walk", "Send", "live", "peak", "");
    std::printf(kColumns, "program", "ms", "ratio ", "ms", "ratio ", "CPs", "us/CP ", "ms ", "ms ", "MB", "ratio ");
    std::printf(kColumns, "(empty Qt Widgets)", "", "", number(empty).constData(), "1.00x ", "", "", "", "", number(emptyPeak).constData(),
                "1.00x ");
    std::printf(kColumns, "(no-op configure)", number(noOp).constData(), "1.00x ", "", "", "", "", "", "", "", "");
    for (const ProgramSamples &p : s.programs) {
        if (p.configure.empty()) {
            std::printf("%-20s %s\n", qPrintable(p.folder), qPrintable(p.problem));
            continue;
        }
        std::printf(kColumns, qPrintable(p.folder), figure(p.configure).constData(), ratio(p.configure, noOp, kConfigureRatio).constData(),
                    figure(p.painted).constData(), ratio(p.painted, empty, kPaintedRatio).constData(),
                    QByteArray::number(p.cps).constData(), absolute(p.walkPerCp, kWalkUs, "%.1f").constData(),
                    absolute(p.send, kSendMs).constData(), absolute(p.live, kLiveMs).constData(), figure(p.peak).constData(),
                    ratio(p.peak, emptyPeak, kPeakRatio).constData());
    }
    std::printf("goals: configure <= %.1fx the no-op, painted <= %.1fx the empty program, CP walk <= %.0f us per CP,\n"
                "Send <= %.0f ms, live <= %.0f ms, peak memory <= %.1fx the empty program's; \"!\" marks a figure that\n"
                "misses its goal, \"-\" what the program's description does not drive.\n",
                kConfigureRatio, kPaintedRatio, kWalkUs, kSendMs, kLiveMs, kPeakRatio);
    for (const ProgramSamples &p : s.programs)
        if (!p.configure.empty() && !p.problem.isEmpty())
            std::printf("%s: %s (medians of the runs before)\n", qPrintable(p.folder), qPrintable(p.problem));
        else if (!p.configure.empty() && !p.drive.missing().isEmpty())
            std::printf("%s: the description lacks %s\n", qPrintable(p.folder), qPrintable(p.drive.missing()));
}

void printPhases(const Sessions &s)
{
    std::printf("\nphases of each program's start (exec -> dialog painted, this process as host), medians in ms:\n%-48s", "");
    for (const ProgramSamples &p : s.programs)
        if (!p.painted.empty())
            std::printf(" %8.8s", qPrintable(p.folder));
    std::printf("\n");
    for (const QString &name : s.phaseOrder) {
        std::printf("%-48s", qPrintable(name));
        for (const ProgramSamples &p : s.programs) {
            if (p.painted.empty())
                continue;
            const auto it = p.phases.find(name);
            std::printf(" %8s", figure(it == p.phases.end() ? std::vector<double>() : it->second).constData());
        }
        std::printf("\n");
    }
}
} // namespace

int main(int argc, char **argv)
{
    OwnBus bus;
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Every plug-in program across processes beside the yardsticks (medians of interleaved runs)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("runs"), QStringLiteral("the number of sessions (as --runs)"), QStringLiteral("[runs]"));
    parser.addOption({QStringLiteral("runs"), QStringLiteral("the number of sessions (default %1)").arg(kDefaultRuns), QStringLiteral("N")});
    parser.addOption({QStringLiteral("program"), QStringLiteral("measure this program alone (its folder's name; repeat or list with commas)"),
                      QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("platform"),
                      QStringLiteral("the Qt platform every program draws on: offscreen (the default) or xcb, on the X display $DISPLAY names"),
                      QStringLiteral("NAME"), QStringLiteral("offscreen")});
    parser.process(app);
    const QStringList positional = parser.positionalArguments();
    const QString runsText = parser.isSet(QStringLiteral("runs")) ? parser.value(QStringLiteral("runs")) : positional.value(0);
    bool ok = true;
    const int runs = runsText.isEmpty() ? kDefaultRuns : runsText.toInt(&ok);
    if (!ok || runs < 1 || positional.size() > 1) {
        std::fprintf(stderr, "plugins_goals_bench: the number of runs is a whole number from 1\n");
        return 2;
    }
    QStringList only;
    for (const QString &names : parser.values(QStringLiteral("program")))
        only += names.split(u',', Qt::SkipEmptyParts);

    Sessions s;
    s.platform = parser.value(QStringLiteral("platform"));
    if (s.platform != QLatin1String("offscreen") && s.platform != QLatin1String("xcb")) {
        std::fprintf(stderr, "plugins_goals_bench: --platform is offscreen or xcb, not \"%s\"\n", qPrintable(s.platform));
        return 2;
    }
    if (s.platform == QLatin1String("xcb") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "plugins_goals_bench: --platform xcb needs an X display: $DISPLAY is not set\n");
        return 2;
    }
    QString error;
    s.programs = findPrograms(QStringLiteral(QOR_PROGRAMS_DIR), only, &error);
    if (!error.isEmpty() || s.programs.empty()) {
        std::fprintf(stderr, "plugins_goals_bench: %s\n", error.isEmpty() ? "no program folder describes a demo device" : qPrintable(error));
        return 2;
    }
    try {
        runSessions(s, runs);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "plugins_goals_bench: %s\n", e.what());
        return 1;
    }
    std::printf("sessions: %d, medians (%s; yardstick runs interleaved with the programs')\n", s.runs, qPrintable(s.platform));
    printRows(s);
    printPhases(s);
    // A program that could not be measured is a failure, though the others' rows stand.
    for (const ProgramSamples &p : s.programs)
        if (!p.problem.isEmpty())
            return 1;
    return 0;
}
