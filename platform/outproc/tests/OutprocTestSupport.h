#pragma once
// Shared fixtures of the out-of-process tests: an application object, a unique class identity per
// test (tests run in parallel on one bus), the test server and its log, external tools run with a
// time limit, bus daemons of a test's own, and what a process has started (its threads by name,
// the image format plug-ins it loaded).
#include "outproc/SessionBus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>

namespace outproc_test {

inline QCoreApplication &app()
{
    static int argc = 1;
    static char name[] = "outproc_tests";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *instance = QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return *static_cast<QCoreApplication *>(instance);
}

inline QString uniqueClassId()
{
    static int counter = 0;
    return QStringLiteral("QorTest%1_%2.Application").arg(QCoreApplication::applicationPid()).arg(++counter);
}

inline QString testServerPath()
{
    return QDir(app().applicationDirPath()).filePath(QStringLiteral("outproc_test_server"));
}

// Waits for a condition, letting events run, at most timeoutMs.
template <class F>
bool waitUntil(F condition, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return true;
}

// True once `p` has ended, waiting at most timeoutMs. A process whose end was already seen while
// events ran (waitUntil, a call made with events) has ended too, though QProcess::waitForFinished
// is false for it.
inline bool finishes(QProcess &p, int timeoutMs)
{
    return p.state() == QProcess::NotRunning || p.waitForFinished(timeoutMs);
}

// The log the test server writes ("initialize 1", "begin 1 13 28 name", "terminate 1", "exit").
class ServerLog {
public:
    ServerLog() : m_path(m_dir.filePath(QStringLiteral("server.log"))) {}
    const QString &path() const { return m_path; }
    QStringList lines() const
    {
        QFile f(m_path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    bool waitFor(const QString &line, int timeoutMs = 10000) const
    {
        return waitUntil([&] { return lines().contains(line); }, timeoutMs);
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

struct ToolResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program to its end, killing it after timeoutMs (a test never hangs).
inline ToolResult runTool(const QString &program, const QStringList &args, int timeoutMs = 20000,
                          const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    ToolResult r;
    if (!p.waitForStarted(timeoutMs)) {
        r.err = p.errorString();
        return r;
    }
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(2000);
        r.err = QStringLiteral("timed out");
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out += QString::fromUtf8(p.readAllStandardOutput());
    r.err += QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A bus daemon of the test's own, started with these environment variables: it reads its user
// services folder from XDG_DATA_HOME when it starts, and hands its environment to the programs it
// starts. This process keeps its own environment and session bus.
inline std::unique_ptr<qor::outproc::PrivateSessionBus> startPrivateBus(const std::map<QByteArray, QString> &environment)
{
    std::map<QByteArray, std::optional<QByteArray>> saved;
    auto save = [&](const QByteArray &name) {
        const bool set = qEnvironmentVariableIsSet(name.constData());
        saved.try_emplace(name, set ? std::optional(qgetenv(name.constData())) : std::nullopt);
    };
    save("DBUS_SESSION_BUS_ADDRESS"); // start() points this process at the new bus
    for (const auto &[name, value] : environment) {
        save(name);
        qputenv(name.constData(), value.toLocal8Bit());
    }
    auto restore = [&] {
        for (const auto &[name, value] : saved)
            value ? qputenv(name.constData(), *value) : qunsetenv(name.constData());
    };
    try {
        auto daemon = qor::outproc::PrivateSessionBus::start();
        restore();
        return daemon;
    } catch (...) {
        restore();
        throw;
    }
}

// Whether the process has ended: gone, or a zombie that nobody has reaped yet (a program whose
// parent, the host that started it, has already exited).
inline bool processEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z";
}

// How many threads of the process `pid` carry the name `name` (Qt names its pool's threads
// "Thread (pooled)").
inline int threadsNamed(qint64 pid, const QByteArray &name)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    int count = 0;
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + u'/' + task + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++count;
    }
    return count;
}

// The image format plug-ins the process `pid` has loaded, by file name.
inline QStringList loadedImagePlugIns(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    QStringList names;
    if (maps.open(QIODevice::ReadOnly))
        for (const QByteArray &line : maps.readAll().split('\n'))
            if (line.contains("/imageformats/")) {
                const QString name = QString::fromLocal8Bit(line.mid(line.lastIndexOf('/') + 1));
                if (!names.contains(name))
                    names << name;
            }
    return names;
}

inline bool haveTool(const QString &name)
{
    return !QStandardPaths::findExecutable(name).isEmpty();
}

} // namespace outproc_test
