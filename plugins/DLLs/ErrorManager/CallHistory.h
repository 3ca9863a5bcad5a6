#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace kestrom {

// The last 20 recorded trace texts, each already stamped with its time. The next position always
// holds the oldest entry once the ring is full.
class CallHistory {
public:
    static constexpr int kSize = 20;

    void record(const QString &entry);
    // The entries, oldest first, empty positions left out.
    QStringList oldestFirst() const;

private:
    std::array<QString, kSize> m_entries;
    int m_next = 0; // 0-based position the next entry takes
};

} // namespace kestrom
