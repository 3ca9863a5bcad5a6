#pragma once
#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

class QObject;

struct sqlite3;
struct sqlite3_stmt;

namespace qor::lns {

class WalWatch;

// The head of a write-ahead log's shared index (one of its two copies), as compared.
using LogHead = std::array<uint32_t, 12>;

// One prepared statement with bound parameters. Every statement of the network database goes
// through this class: no SQL text is ever built from values.
class Statement {
public:
    Statement(sqlite3 *db, const QByteArray &sql, const QString &dbPath);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Parameters are numbered from 1. Binding restarts the statement.
    Statement &bind(int index, int64_t value);
    Statement &bind(int index, const QString &value);
    Statement &bind(int index, const QByteArray &blob);
    Statement &bindNull(int index);
    // Next row: true while there is one; false at the end (the statement is then reset).
    bool step();
    // Run to the end, for statements that return no rows.
    void run();
    void reset();

    // True for statements that change nothing (transaction control counts as such).
    bool readOnly() const { return m_readOnly; }

    int64_t intAt(int col) const;
    QString textAt(int col) const;
    QByteArray blobAt(int col) const;
    bool isNullAt(int col) const;

private:
    void check(int rc);
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_dbPath;
    bool m_fresh = true;
    bool m_readOnly = true;
};

// Reads the first row, if any, and leaves the statement reset so that no read snapshot stays open
// (an open snapshot would hide other processes' changes and block their checkpoints).
template <class F>
bool firstRow(Statement &s, F &&read)
{
    bool found = s.step();
    if (found)
        read(s);
    s.reset();
    return found;
}

// The network database: one SQLite connection in WAL mode with foreign keys, a busy timeout so that
// several processes (plug-in, network tool, device simulation) can share it, prepared statements
// kept for the life of the connection, and transactions for every multi-row change.
class NetworkDb {
public:
    enum class OpenMode { Existing, Create };
    static constexpr int kSchemaVersion = 1;
    static constexpr const char *kPathVariable = "QOR_LNS_DATABASE";

    // The database the user means: $QOR_LNS_DATABASE when set, otherwise network.qlns in the
    // user's data folder (~/.local/share/qor/lns).
    static QString defaultPath();

    // Existing: the file must exist and hold a network database of this schema version.
    // Create: the file must not exist yet; a new database with the schema is made.
    // Failures raise the LNS database error with a description naming the path.
    NetworkDb(const QString &path, OpenMode mode);
    ~NetworkDb();
    NetworkDb(const NetworkDb &) = delete;
    NetworkDb &operator=(const NetworkDb &) = delete;

    const QString &path() const { return m_path; }
    // How long a statement waits for another process's write lock before it fails (5 s at first).
    void setBusyTimeout(int ms);

    // The statement for this SQL text, prepared once and reset for reuse.
    Statement &prepare(const char *sql);
    int64_t lastInsertId() const;
    // Changes by other connections since the last call move this number (PRAGMA data_version).
    int64_t dataVersion();
    // Moves whenever the database may have changed, through this connection or any other, in
    // this process or another; cheap enough to ask before every read of something kept (while
    // nothing was committed, asking costs no system call).
    struct ChangeStamp {
        uint64_t log = 0;
        int64_t own = 0;
        bool operator==(const ChangeStamp &) const = default;
    };
    ChangeStamp changeStamp();
    // The watch on the database's write-ahead log; null when the database does not keep one.
    WalWatch *walWatch() { return m_walWatch.get(); }

    // Lets the reads from now on share one read transaction (one snapshot) instead of taking one
    // each, until the event loop of the application's thread is about to wait for events,
    // something is written through this connection, or the database has changed by the time this
    // is called again.
    // Nothing is shared where no event loop would end it (no application object, another thread).
    // `now` is the change stamp as it is now.
    void shareReadsUntilIdle(const ChangeStamp &now);
    void endSharedRead();
    // While reads share one snapshot, a number no other shared read of this connection has had;
    // 0 otherwise. A row read under one number is the row every read gives until it changes.
    uint64_t sharedSnapshot() const;

    // Runs f inside BEGIN IMMEDIATE ... COMMIT; an exception rolls back and propagates. Nested
    // calls join the outer transaction.
    template <class F>
    auto transaction(F &&f) -> decltype(f())
    {
        begin();
        try {
            if constexpr (std::is_void_v<decltype(f())>) {
                f();
                commit();
            } else {
                auto r = f();
                commit();
                return r;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

    [[noreturn]] void fail(const QString &what) const;

private:
    void begin();
    void commit();
    void rollback();
    void createSchema();
    void checkSchema();
    bool useWal(); // true when the database now keeps a write-ahead log

    QString m_path;
    sqlite3 *m_db = nullptr;
    std::map<const char *, std::unique_ptr<Statement>> m_statements;
    std::unique_ptr<WalWatch> m_walWatch;
    uint64_t m_unwatchedChanges = 0;
    // The head of the log's shared index as this connection maps it (null when it cannot be had),
    // the head as last seen there, and the watch's generation then.
    const volatile uint32_t *m_logIndex = nullptr;
    std::optional<LogHead> m_logHead;
    uint64_t m_logGeneration = 0;
    bool m_readShared = false;
    uint64_t m_sharedReads = 0; // shared reads begun
    ChangeStamp m_sharedSince;
    std::unique_ptr<QObject> m_idle; // holds the connection that ends the shared read when idle
    QPointer<QAbstractEventDispatcher> m_idleLoop;
    int m_depth = 0;
};

} // namespace qor::lns
