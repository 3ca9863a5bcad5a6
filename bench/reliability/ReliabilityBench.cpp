// Hostile-but-valid inputs that once took quadratic time: a registry file with 20,000 sibling keys
// or values and one with the deepest key allowed, a XIF with 20,000 CPs and 20,000 NVs. Prints the
// milliseconds of each and exits with 1 when one exceeds its generous bound (linear work takes a
// small fraction of it; quadratic work takes many times it).
//   qor-bench-reliability [runs]
#include "BenchSupport.h"
#include "lns/Xif.h"
#include "system/RegDocument.h"

#include <QCoreApplication>
#include <cstdio>
#include <functional>

using namespace qor;

namespace {
QByteArray wideRegistry(int keys)
{
    QByteArray text = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\W]\r\n";
    for (int i = 0; i < keys; ++i)
        text += "\"v" + QByteArray::number(i) + "\"=\"x\"\r\n";
    for (int i = 0; i < keys; ++i)
        text += "\r\n[HKEY_LOCAL_MACHINE\\W\\k" + QByteArray::number(i) + "]\r\n";
    return text;
}

QByteArray deepRegistry()
{
    return "REGEDIT4\r\n[HKEY_LOCAL_MACHINE" + QByteArray("\\K").repeated(sys::kMaxKeyDepth) + "]\r\n\"a\"=\"b\"\r\n";
}

QByteArray largeXif(int records)
{
    QByteArray text = "File: large.xif\r\n4.401\r\n80:00:0C:50:3C:03:04:20 2 15 0\r\n\"&3.4@0Node;3040Lamp\r\n";
    for (int i = 0; i < records; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "VAR nv" + n + " " + n + " 0 0 0\r\n0 1 0 0\r\n\"@1|" + QByteArray::number(i + 1) + "\r\n95 * 1\r\n1 0 0\r\n";
        text += "CP cp" + n + " 1 " + QByteArray::number(i + 1) + " 2 1\r\n00 64\r\n";
    }
    return text;
}

struct Case {
    const char *name;
    double boundMs;
    std::function<void()> run;
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = bench::runsArgument(argc, argv, 3);
    const QByteArray wide = wideRegistry(20000), deep = deepRegistry(), xif = largeXif(20000);
    const Case cases[] = {
        {"registry: 20,000 sibling keys and values, read and written", 3000,
         [&] { (void)sys::RegDocument::parse(wide, QStringLiteral("wide.reg")).serialize(); }},
        {"registry: a 512-level key, read and written", 3000,
         [&] { (void)sys::RegDocument::parse(deep, QStringLiteral("deep.reg")).serialize(); }},
        {"XIF: 20,000 CPs and 20,000 NVs parsed", 3000, [&] { (void)lns::parseXifText(xif, QStringLiteral("large.xif")); }},
    };
    int failed = 0;
    for (const Case &c : cases) {
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            c.run();
            ms.push_back(bench::msSince(t));
        }
        const double m = bench::median(ms);
        const bool ok = m <= c.boundMs;
        failed += ok ? 0 : 1;
        std::printf("%-60s %9.1f ms (bound %.0f ms)%s\n", c.name, m, c.boundMs, ok ? "" : "  TOO SLOW");
    }
    return failed ? 1 : 0;
}
