// Prints the time from "host asks" to "SendCommand returned" for a command that does nothing, with
// the program not yet running, next to the start time of an empty Qt Widgets program started with
// the same flags, and their ratio (medians over the runs; first argument: runs, default 15).
#include "BenchSupport.h"

#include "outproc/AutomationClient.h"
#include "outproc/SessionBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qor::outproc;
using bench::median;

namespace {
double automationRoundTrip(const QString &program, const QString &classId)
{
    ClientOptions options;
    options.programPath = program;
    options.programArguments = {QStringLiteral("--class"), classId};
    QElapsedTimer t;
    t.start();
    auto app = RemoteObject::create(classId, options);
    app->sendCommand(1, 0, QString());
    const double ms = double(t.nsecsElapsed()) / 1e6;
    app->release();
    // The next run starts cold: wait until this program has given up its name.
    QDeadlineTimer deadline(10000);
    while (QDBusConnection::sessionBus().interface()->isServiceRegistered(classId).value() && !deadline.hasExpired())
        QThread::msleep(2);
    return ms;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto privateBus = ensureSessionBus();
    QCoreApplication app(argc, argv);
    const int runs = bench::runsArgument(argc, argv, 15);
    const QDir bin(app.applicationDirPath());
    const QString classId = QStringLiteral("QorBench%1.Application").arg(QCoreApplication::applicationPid());

    std::vector<double> empty, automation;
    try {
        for (int i = 0; i < runs; ++i) {
            empty.push_back(bench::emptyProgramStart({QStringLiteral("-Embedding")}));
            automation.push_back(automationRoundTrip(bin.filePath(QStringLiteral("bench_outproc_server")), classId));
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "outproc_start_bench: %s\n", e.what());
        return 1;
    }
    const double e = median(empty), a = median(automation);
    std::printf("runs: %d (medians)\n", runs);
    std::printf("empty Qt Widgets program, start to event loop:     %8.1f ms\n", e);
    std::printf("host asks -> SendCommand returned (cold program):  %8.1f ms\n", a);
    std::printf("ratio: %.2f\n", e > 0 ? a / e : 0.0);
    return 0;
}
