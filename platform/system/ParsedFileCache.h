#pragma once
#include "system/FileIo.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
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
// parse serves while the stamp is settled and equal to the one it was read under, otherwise the
// file is read and parsed again. Unreadable files are never kept; at most `maxFiles` are, the
// least recently used going first.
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
        QMutexLocker lock(&m_mutex);
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->path != path)
                continue;
            if (stamp && stamp->settled && it->stamp.sameFile(*stamp)) {
                m_entries.splice(m_entries.begin(), m_entries, it);
                return it->parsed;
            }
            m_entries.erase(it);
            break;
        }
        lock.unlock();
        QByteArray bytes;
        if (!stamp || readWholeFile(path, bytes) != 0)
            return nullptr;
        auto parsed = std::make_shared<const T>(m_parse(bytes));
        if (stamp->settled) {
            lock.relock();
            std::erase_if(m_entries, [&](const Entry &e) { return e.path == path; });
            m_entries.push_front(Entry{path, *stamp, parsed});
            if (m_entries.size() > m_maxFiles)
                m_entries.pop_back();
        }
        return parsed;
    }

private:
    struct Entry {
        QString path;
        FileStamp stamp;
        std::shared_ptr<const T> parsed;
    };
    Parse m_parse;
    int m_settleSeconds;
    size_t m_maxFiles;
    QMutex m_mutex;
    std::list<Entry> m_entries; // most recently used first
};

} // namespace qor::sys
