/*
 * Fills a fixed ring of texts; reading starts at the write position, and skipping empty slots
 * replaces a count.
 */
#include "CallHistory.h"

namespace kestrom {

void CallHistory::record(const QString &entry)
{
    m_entries[m_next] = entry;
    m_next = (m_next + 1) % kSize;
}

QStringList CallHistory::oldestFirst() const
{
    QStringList out;
    for (int i = 0; i < kSize; ++i) {
        const QString &e = m_entries[(m_next + i) % kSize];
        if (!e.isEmpty())
            out << e;
    }
    return out;
}

} // namespace kestrom
