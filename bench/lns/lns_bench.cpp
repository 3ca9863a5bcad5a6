// The LNS stand-in's speed: the session walk of a configuration request (server, network,
// subsystem, device, LonMark object) with 45 two-byte CP reads in "RAW", and the delay of an NV
// update written by another connection until the monitoring handler sees it.
#include "BenchSupport.h"

#include "lns/NetworkModel.h"
#include "lns/ObjectServer.h"
#include "lns/Xif.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qor;
using namespace qor::lns;
using bench::median;

namespace {
// Both the number of CPs written into the XIF and the number read in each walk, so the indexes 1
// to 45 exist.
constexpr int kCps = 45;
constexpr int kRuns = 50;

QString writeXif(const QTemporaryDir &dir)
{
    QString path = dir.filePath("bench.xif");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray text = "File: bench.xif\n4.401\n80:00:0C:50:3C:03:04:01 1\n\"&3.4@0NodeObject;3040Controller\n"
                      "VAR nvoLamp 0 0 0 0\n0 1 0 0\n\"@1|1\n95 * 2\n1 0 0\n1 0 0\n";
    // Both %1 take the decimal index and %2 takes it as two hex digits: i = 45 gives "CP Cp45 1 45
    // 2 1" and the value line "01 2d". Every CP therefore has a value of its own, and none is
    // empty.
    for (int i = 1; i <= kCps; ++i)
        text += QStringLiteral("CP Cp%1 1 %1 2 1\n01 %2\n").arg(i).arg(i, 2, 16, QLatin1Char('0')).toLatin1();
    f.write(text);
    f.close();
    // Opening the file for writing is enough to create an empty bench.xfb beside the XIF; nothing
    // is written to it.
    QFile xfb(dir.filePath("bench.xfb"));
    xfb.open(QIODevice::WriteOnly);
    return path;
}

// One step down the object tree: the member is read with the key, a name or a number, as its
// argument, and the result is taken as an object. Nested calls therefore run from the inside out.
ObjectRef item(const ObjectRef &c, DispId member, const Variant &key)
{
    Args a{key};
    return c->get(member, a).toObject();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QString dbPath = dir.filePath("bench.qlns");
    NetworkDb db(dbPath, NetworkDb::OpenMode::Create);
    NetworkModel model(db);
    // The walks below look these names up again, along with the system number 1, "Dev" and
    // "Controller", so a change here must be made there too.
    model.createNetwork("Net", "Sys", {"Building"});
    int64_t systemId = *model.systemByNumber(*model.findNetwork("Net"), 1);
    int64_t templateId = model.createTemplate(systemId, "Bench");
    importXif(model, systemId, templateId, writeXif(dir));
    int64_t deviceId = model.addDevice(*model.findSubsystem(systemId, "Building"), "Dev", templateId);

    std::vector<double> walks, reads;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer walk;
        walk.start();
        // The server is made inside the timed part, so each walk pays for opening its own session,
        // while the database connection used for the setup stays open beside it.
        auto server = std::make_shared<ObjectServer>(dbPath);
        server->call(13);
        ObjectRef net = item(server->get(1).toObject(), 5, Variant("Net"));
        net->call(16);
        ObjectRef sys = item(net->get(1).toObject(), 4, Variant(int16_t(1)));
        sys->call(55);
        ObjectRef dev = item(item(sys->get(9).toObject(), 6, Variant("Building"))->get(2).toObject(), 8, Variant("Dev"));
        ObjectRef lmo = item(dev->get(9).toObject()->get("LonMarkObjects").toObject(), 4, Variant("Controller"));
        ObjectRef cps = lmo->get(10).toObject();
        for (int16_t i = 1; i <= kCps; ++i) {
            QElapsedTimer one;
            one.start();
            ObjectRef cp = item(cps, 4, Variant(i));
            // The format is kept, set to RAW for the read and put back, so one sample covers the
            // item lookup and four accesses to the CP.
            QString saved = cp->get(9).toString();
            cp->put(9, Variant("RAW"));
            QString value = cp->get(5).toString();
            cp->put(9, Variant(saved));
            reads.push_back(one.nsecsElapsed() / 1000.0);
            // An empty value means that the walk did not really read the CP, so the program ends
            // with code 1 before it prints any medians.
            if (value.isEmpty())
                return 1;
        }
        // Closing the session is part of the walk time. Walks are kept in microseconds like the
        // single reads and are turned into milliseconds only when printed.
        server->call("Close");
        walks.push_back(walk.nsecsElapsed() / 1000.0);
    }

    // Update delay: another connection writes, the monitoring handler of this one sees it.
    auto server = std::make_shared<ObjectServer>(dbPath);
    server->call(13);
    ObjectRef net = item(server->get(1).toObject(), 5, Variant("Net"));
    net->call(16);
    ObjectRef sys = item(net->get(1).toObject(), 4, Variant(int16_t(1)));
    sys->call(55);
    ObjectRef dev = item(item(sys->get(9).toObject(), 6, Variant("Building"))->get(2).toObject(), 8, Variant("Dev"));
    ObjectRef nv = item(item(dev->get(9).toObject()->get("LonMarkObjects").toObject(), 4, Variant("Controller"))->get(11).toObject(), 4,
                        Variant(int16_t(1)));
    int seen = 0;
    // The handler only counts, and the loop below takes any increase as the arrival of its own
    // write; that works because it waits on one write at a time.
    server->setUpdateHandler([&](int32_t, const QString &, const ObjectRef &) { ++seen; });
    nv->put(30, Variant(int16_t(1000)));
    // The id is needed because the writes go through the model's connection and not through the
    // monitored object of this session.
    int64_t nvId = model.nvByIndex(model.deviceObjects(deviceId)[1].id, 1)->id;
    std::vector<double> delays;
    for (int i = 0; i < 30; ++i) {
        int before = seen;
        QElapsedTimer t;
        t.start();
        // Both bytes are i + 1, so the writes run from 01 01 to 1e 1e and each differs from the
        // one before.
        model.setNvRaw(nvId, QByteArray(2, char(i + 1)), "bench");
        // Events must be processed here for the handler to get its turn. An update that does not
        // arrive within two seconds is not an error: it enters the list as about 2000 ms and shows
        // up as the worst delay.
        while (seen == before && t.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        delays.push_back(t.nsecsElapsed() / 1e6);
    }

    std::printf("LNS stand-in, %d runs\n", kRuns);
    // This median is over 50 * 45 = 2250 single reads, the next one over the 50 walks.
    std::printf("  one CP read in RAW (item, keep format, read, restore): median %.1f us\n", median(reads));
    std::printf("  whole walk with %d CP reads:                         median %.2f ms\n", kCps, median(walks) / 1000.0);
    std::printf("  NV update from another connection to the handler:   median %.1f ms, worst %.1f ms\n", median(delays),
                *std::max_element(delays.begin(), delays.end()));
    return 0;
}
