#pragma once
#include "system/FileIo.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>

namespace qor::sys {

// What tells one content of a file from another without reading it: device, inode, size,
// modification and status-change times. Timestamps are coarser than writes, so two writes close
// together may leave them equal: a stamp is `settled` only when the file's last status change lies
// at least `settleSeconds` back, and only a settled stamp may stand for the content.
struct FileStamp {
    uint64_t device = 0, inode = 0;
    int64_t size = 0, modifiedNs = 0, changedNs = 0;
    bool settled = false;
    bool sameFile(const FileStamp &o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modifiedNs == o.modifiedNs && changedNs == o.changedNs;
    }
};
std::optional<FileStamp> stampOf(const QString &path, int settleSeconds);

// Files read and parsed once while they stay the same. Each lookup stamps the file; the kept
// parse serves while the stamp is settled and equal to the one it was read under. Otherwise the
// file is read again, and parsed again only when its bytes differ from those the kept parse was
// made of: a file written moments ago is read on every lookup, but not parsed on every lookup.
// Unreadable files are never kept; at most `maxFiles` are, the least recently used going first.
template <class T>
class ParsedFileCache {
public:
    using Parse = std::function<T(const QByteArray &bytes)>;
    explicit ParsedFileCache(Parse parse, int settleSeconds = 2, size_t maxFiles = 16)
        : m_parse(std::move(parse)), m_settleSeconds(settleSeconds), m_maxFiles(maxFiles)
    {
    }

    // The parsed content of the file; null when it cannot be read.
    std::shared_ptr<const T> get(const QString &path)
    {
        // Stamped before reading: a change after the stamp gives a later lookup another stamp.
        const std::optional<FileStamp> stamp = stampOf(path, m_settleSeconds);
        if (!stamp) {
            forget(path);
            return nullptr;
        }
        QMutexLocker lock(&m_mutex);
        auto kept = find(path);
        if (kept != m_entries.end() && kept->stamp.settled && stamp->settled && kept->stamp.sameFile(*stamp)) {
            m_entries.splice(m_entries.begin(), m_entries, kept);
            return kept->parsed;
        }
        lock.unlock();
        QByteArray bytes;
        if (readWholeFile(path, bytes) != 0) {
            forget(path);
            return nullptr;
        }
        lock.relock();
        kept = find(path);
        if (kept != m_entries.end() && kept->bytes == bytes) {
            kept->stamp = *stamp;
            m_entries.splice(m_entries.begin(), m_entries, kept);
            return kept->parsed;
        }
        lock.unlock();
        auto parsed = std::make_shared<const T>(m_parse(bytes));
        lock.relock();
        std::erase_if(m_entries, [&](const Entry &e) { return e.path == path; });
        m_entries.push_front(Entry{path, *stamp, std::move(bytes), parsed});
        if (m_entries.size() > m_maxFiles)
            m_entries.pop_back();
        return parsed;
    }

private:
    struct Entry {
        QString path;
        FileStamp stamp;  // of the lookup that last read the bytes or served them
        QByteArray bytes; // what `parsed` was made of
        std::shared_ptr<const T> parsed;
    };
    // Under m_mutex.
    typename std::list<Entry>::iterator find(const QString &path)
    {
        return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &e) { return e.path == path; });
    }
    void forget(const QString &path)
    {
        QMutexLocker lock(&m_mutex);
        std::erase_if(m_entries, [&](const Entry &e) { return e.path == path; });
    }
    Parse m_parse;
    int m_settleSeconds;
    size_t m_maxFiles;
    QMutex m_mutex;
    std::list<Entry> m_entries; // most recently used first
};

} // namespace qor::sys
