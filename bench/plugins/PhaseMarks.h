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
    // The CP walk's own procedures (FetchCPs, ReadSettings): begin, end. The dialog's other steps
    // may run between them.
    std::vector<std::pair<int64_t, int64_t>> walkSpans;
    int64_t walkInsideLns = 0; // inside the CP accesses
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
            else if (w[1] == QLatin1String("span") && w.size() >= 4
                     && (w[2] == QLatin1String("FetchCPs") || w[2] == QLatin1String("ReadSettings")))
                m.walkSpans.emplace_back(at, w[3].toLongLong());
            else if (w[1] == QLatin1String("cp-walk") && w.size() >= 4 && m.walkCps == 0) {
                m.walkCps = w[2].toInt();
                m.walkInsideLns = w[3].toLongLong();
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
    double creationMs() const { return unionMs(creations); }

    // The walk's procedures that ended before `before` (the dialog's first fill, not a later
    // read-back): their first begin, their last end, and the milliseconds spent inside them.
    struct Walk {
        int64_t begin = 0, end = 0;
        double insideMs = 0;
    };
    std::optional<Walk> walkBefore(int64_t before) const
    {
        std::vector<std::pair<int64_t, int64_t>> spans;
        for (const auto &s : walkSpans)
            if (s.second <= before)
                spans.push_back(s);
        if (spans.empty())
            return std::nullopt;
        // Written as each ends: a nested span comes before the one around it.
        std::sort(spans.begin(), spans.end());
        Walk w{spans.front().first, spans.front().second, unionMs(spans)};
        for (const auto &[b, e] : spans)
            w.end = std::max(w.end, e);
        return w;
    }

    // Milliseconds covered by the spans, time covered by several counted once.
    static double unionMs(std::vector<std::pair<int64_t, int64_t>> spans)
    {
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
