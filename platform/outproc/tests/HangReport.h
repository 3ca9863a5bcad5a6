#pragma once
// A program that stopped answering a test: where its threads are, in the test's output.
#include "OutprocTestSupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <cstdio>

namespace outproc_test {

// What a program that stopped answering is doing: the stacks of the threads of the process that
// owns `busName`, printed to the test's output (when gdb is installed), so that a hang seen once
// can be read afterwards.
inline void printStacksOfOwner(const QString &busName, const QDBusConnection &bus = QDBusConnection::sessionBus())
{
    const QDBusReply<uint> pid = bus.interface() ? bus.interface()->servicePid(busName) : QDBusReply<uint>();
    if (!pid.isValid()) {
        std::fprintf(stderr, "%s does not answer and has no owner on the bus\n", qPrintable(busName));
        return;
    }
    if (!haveTool(QStringLiteral("gdb"))) {
        std::fprintf(stderr, "%s (process %u) does not answer; gdb is not installed to show where it is\n", qPrintable(busName), pid.value());
        return;
    }
    const ToolResult r = runTool(QStringLiteral("gdb"),
                                 {QStringLiteral("-batch"), QStringLiteral("-p"), QString::number(pid.value()), QStringLiteral("-ex"),
                                  QStringLiteral("thread apply all bt")},
                                 60000);
    std::fprintf(stderr, "%s (process %u) does not answer; its threads:\n%s%s\n", qPrintable(busName), pid.value(), qPrintable(r.out),
                 qPrintable(r.err));
}

} // namespace outproc_test
