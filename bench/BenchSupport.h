#pragma once
// What the benchmarks share: medians, elapsed milliseconds, and the yardstick they are measured
// against, the start of an empty Qt Widgets program (bench_empty_widgets, beside the benchmark).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace bench {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

inline double msSince(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// Milliseconds from starting the empty Qt Widgets program until its event loop runs (it says so on
// its first output line).
inline double emptyProgramStart(const QStringList &arguments = {})
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench_empty_widgets")), arguments);
    while (!p.canReadLine() && p.waitForReadyRead(10000)) {
    }
    const double ms = msSince(t);
    p.waitForFinished(10000);
    return ms;
}

// Windows are drawn off-screen unless a display is there (call before the application is made).
inline void offscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The number of runs: the first argument when given, else `fallback`.
inline int runsArgument(int argc, char **argv, int fallback) { return argc > 1 ? std::max(1, atoi(argv[1])) : fallback; }

} // namespace bench
