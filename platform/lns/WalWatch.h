#pragma once
#include <QString>
#include <cstdint>
#include <functional>

namespace qor::lns {

// Notices writes to a network database by any process, the own included: every commit writes the
// database's write-ahead log, and the kernel reports each write to a watch on that file (inotify)
// at the moment it is made. One watch per database file, shared by every connection of the
// process.
//
// Without a watch (inotify unavailable, the log missing or replaced) every question answers
// "changed", so that callers fall back to reading the database each time.
class WalWatch {
public:
    explicit WalWatch(const QString &walPath);
    ~WalWatch();
    WalWatch(const WalWatch &) = delete;
    WalWatch &operator=(const WalWatch &) = delete;

    bool valid() const;
    // Moves whenever the log was written since the last call (by a write already made when this
    // is called). Always moves without a watch.
    uint64_t generation();
    // `wake` runs from the event loop of the thread that made the watch after writes were seen
    // (also writes first seen by generation()). Only one; empty stops.
    void onWrite(std::function<void()> wake);

    struct Shared;

private:
    int m_wd = -1;
    uint64_t m_fallback = 0;
};

} // namespace qor::lns
