// Arvold across processes, as the network tool drives it; medians over N sessions (first argument,
// default 5), each on a fresh demo network:
//   configure    "qor-nettool configure ... --program .../Arvold" from its start to its end: the
//                tool's SendCommand returns once Display has filled and shown the dialog (checked
//                afterwards through the remote way into the forms), against the start of an empty
//                Qt Widgets program;
//   send         the Apply button clicked through the remote way in: the click returns once every
//                CP is written and read back (checked in the database journal afterwards);
//   lamp update  a lamp value written into the database by this process until the dialog's lamp
//                boxes show it (the goal is 100 ms).
#include "ArvoldProcess.h"
#include "BenchSupport.h"

#include "lns/NetworkDb.h"
#include "lns/NetworkModel.h"
#include "outproc/SessionBus.h"

#include <QJsonObject>
#include <cstdio>
#include <stdexcept>

using namespace arvoldsupport;
using bench::median;
using bench::msSince;

namespace {
constexpr int kLampUpdates = 10;
const QString kMain = QStringLiteral("frmMain");

[[noreturn]] void fail(const QString &what) { throw std::runtime_error(what.toStdString()); }

int64_t lampNv(qor::lns::NetworkModel &model)
{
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
    for (const QJsonValue &r : rows)
        writes += r[QLatin1String("kind")].toString() == QLatin1String("cp-write");
    if (writes != 44 || rows.isEmpty() || rows.last()[QLatin1String("kind")].toString() != QLatin1String("system-mode"))
        fail(QStringLiteral("the send wrote %1 CP values instead of 44").arg(writes));
}

// Writes lamp values as the device would and waits until the dialog shows each.
void lampUpdates(ArvoldProcess &s, std::vector<double> &out)
{
    qor::lns::NetworkDb db(s.database(), qor::lns::NetworkDb::OpenMode::Existing);
    qor::lns::NetworkModel model(db);
    const int64_t nv = lampNv(model);
    for (int k = 0; k < kLampUpdates; ++k) {
        const int level = 20 + 17 * k, state = k % 2;
        const QString levelText = QString::number(level / 2.0, 'f', 1), stateText = state ? "On" : "Off";
        QByteArray raw;
        raw.append(char(level)).append(char(state));
        QElapsedTimer t;
        t.start();
        model.setNvRaw(nv, raw, QStringLiteral("bench"));
        while (s.forms().text(kMain, "TextBox", 27) != levelText || s.forms().text(kMain, "TextBox", 26) != stateText)
            if (t.elapsed() > 10000)
                fail(QStringLiteral("the lamp value %1 did not show within 10 s").arg(levelText));
        out.push_back(msSince(t));
    }
}
} // namespace

int main(int argc, char **argv)
{
    auto privateBus = qor::outproc::ensureSessionBus();
    QCoreApplication app(argc, argv);
    const int runs = bench::runsArgument(argc, argv, 5);
    std::vector<double> configure, send, lamp, empty;
    try {
        for (int i = 0; i < runs; ++i) {
            ArvoldProcess s;
            if (const QString error = s.createDemoNetwork(); !error.isEmpty())
                fail(error);
            QElapsedTimer t;
            t.start();
            const auto r = s.configure();
            configure.push_back(msSince(t));
            if (r.exitCode != 0)
                fail(QStringLiteral("configure failed: ") + r.err);
            if (!s.forms().shown(kMain) || s.forms().text(kMain, "TextBox", 0).isEmpty())
                fail(QStringLiteral("SendCommand returned before the dialog was shown and filled"));

            s.forms().setText(kMain, "TextBox", 0, QString::number(50 + i % 10));
            const qint64 from = s.lastJournalId();
            t.restart();
            s.forms().click(kMain, "CommandButton", 2);
            send.push_back(msSince(t));
            checkSend(s, from);

            lampUpdates(s, lamp);
            s.forms().unload(kMain);
            if (!s.waitForProgramEnd())
                fail(QStringLiteral("Arvold did not end after its dialog was closed"));
        }
        for (int i = 0; i < runs; ++i)
            empty.push_back(bench::emptyProgramStart());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "arvold_process_bench: %s\n", e.what());
        return 1;
    }
    const double c = median(configure), s = median(send), l = median(lamp), e = median(empty);
    std::printf("sessions: %d (medians; %d lamp updates each)\n", runs, kLampUpdates);
    std::printf("nettool configure -> dialog shown and filled:   %8.1f ms\n", c);
    std::printf("send flow across processes (Apply clicked):     %8.1f ms\n", s);
    std::printf("lamp update written -> lamp boxes show it:      %8.1f ms (worst %.1f ms, goal 100 ms)\n", l,
                lamp.empty() ? 0.0 : *std::max_element(lamp.begin(), lamp.end()));
    std::printf("empty Qt Widgets program start:                 %8.1f ms\n", e);
    std::printf("ratio configure / empty start: %.2f\n", e > 0 ? c / e : 0.0);
    std::printf("ratio send / empty start:      %.2f\n", e > 0 ? s / e : 0.0);
    return 0;
}
