// The LCA object name and small reads of the LNS session helpers.
#include "M_LcaSupport.h"

#include "SkippingFailures.h"

namespace qor::framework {

namespace {
constexpr int kMaxParts = 6; // network, system, subsystem, device, LonMark object, one ignored part
}

// Cuts at the first colon only: "a:b:c" gives "b:c", and a text without a colon comes back whole.
QString LcaStripPrefix(const QString &Text)
{
    qsizetype colon = Text.indexOf(QLatin1Char(':'));
    return colon < 0 ? Text : Text.mid(colon + 1);
}

// Returns the position of the last name that is not empty, not the number of names: "N/S//D" gives
// 4 with Subsystem empty, and an empty text gives 0. Seven parts raise the error before any output
// is changed.
int16_t LcaSplitObjectName(const QString &ObjectName, QString &Network, QString &System, QString &Subsystem,
                           QString &Device, QString &LonMarkObject)
{
    QStringList parts = ObjectName.split(QLatin1Char('/'));
    if (parts.size() > kMaxParts)
        raiseError(ErrNo::SubscriptOutOfRange);
    // Padding lets the loop below index five parts however short the name is.
    while (parts.size() < kMaxParts)
        parts << QString();
    QString *names[] = {&Network, &System, &Subsystem, &Device, &LonMarkObject};
    int16_t last = 0;
    for (int16_t i = 0; i < 5; ++i) {
        *names[i] = LcaStripPrefix(parts[i]);
        if (!names[i]->isEmpty())
            last = int16_t(i + 1);
    }
    return last;
}

int16_t LcaGetState(const ObjectRef &Obj)
{
    return skippingFailures<int16_t>([&](auto &f) {
        // Set before the read, so -1 is the answer when the read fails.
        f.result = -1;
        f.step([&] { f.result = object(Obj).get(QStringLiteral("State")).toInt16(); });
    });
}

} // namespace qor::framework
