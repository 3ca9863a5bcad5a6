#pragma once
// What a program wrote into its phase log ($QOR_PHASE_LOG, runtime/PhaseLog.h), and the phases
// of a plug-in program's start read from it.
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace bench {

struct PhaseMarks {
    std::map<QString, int64_t> first; // "app", "show frmMain", "painted frmSplash", "call SendCommand", ...
    std::vector<std::pair<int64_t, int64_t>> creations; // library objects made by name: begin, end
    int64_t walkBegin = 0, walkEnd = 0, walkInsideLns = 0; // the last: inside the CP accesses
    int walkCps = 0;

    static PhaseMarks read(const QString &path)
    {
        PhaseMarks m;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return m;
        for (const QByteArray &raw : f.readAll().split('\n')) {
            const QStringList w = QString::fromUtf8(raw).split(u' ', Qt::SkipEmptyParts);
            if (w.size() < 2)
                continue;
            const int64_t at = w[0].toLongLong();
            if (w[1] == QLatin1String("create") && w.size() >= 4)
                m.creations.emplace_back(at, w[3].toLongLong());
            else if (w[1] == QLatin1String("cp-walk") && w.size() >= 4 && m.walkCps == 0) {
                m.walkBegin = at;
                m.walkEnd = w[2].toLongLong();
                m.walkCps = w[3].toInt();
                m.walkInsideLns = w.value(4).toLongLong();
            } else {
                const QString key = w.size() > 2 ? w[1] + u' ' + w[2] : w[1];
                m.first.emplace(key, at);
            }
        }
        return m;
    }

    std::optional<int64_t> at(const QString &key) const
    {
        auto it = first.find(key);
        return it == first.end() ? std::nullopt : std::optional<int64_t>(it->second);
    }

    // Milliseconds from `from` to `to`; nothing when either mark is missing.
    std::optional<double> msBetween(const QString &from, const QString &to) const
    {
        const auto a = at(from), b = at(to);
        return a && b ? std::optional<double>(double(*b - *a) / 1e6) : std::nullopt;
    }

    // Milliseconds spent making library objects (nested creations counted once).
    double creationMs() const
    {
        auto spans = creations;
        std::sort(spans.begin(), spans.end());
        int64_t total = 0, reach = 0;
        for (const auto &[b, e] : spans) {
            const int64_t from = std::max(b, reach);
            if (e > from)
                total += e - from;
            reach = std::max(reach, e);
        }
        return double(total) / 1e6;
    }
};

} // namespace bench
