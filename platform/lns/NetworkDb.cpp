#include "lns/NetworkDb.h"

#include "lns/LnsError.h"
#include "lns/WalWatch.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <atomic>
#include <sqlite3.h>

namespace qor::lns {

namespace {
constexpr int kBusyTimeoutMs = 5000;

// A database with a write-ahead log keeps an index of the log in memory shared by every
// connection, in every process. Its head (two copies of 48 bytes: the second written first, the
// first after it) is rewritten by every commit before the commit returns; readers learn of commits
// from it. The layout is fixed by the index's version number, which every process sharing the
// database must agree on.
constexpr int kLogIndexRegion = 32768;
constexpr uint32_t kLogIndexVersion = 3007000;
constexpr int kLogHeadWords = std::tuple_size_v<LogHead>;
constexpr int kLogHeadInitByte = 12; // nonzero once the head was built

// The first region of the index, as this connection maps it already (nothing is mapped anew);
// null when it cannot be had.
const volatile uint32_t *mappedLogIndex(sqlite3 *db)
{
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods
        || file->pMethods->iVersion < 2 || !file->pMethods->xShmMap)
        return nullptr;
    volatile void *region = nullptr;
    if (file->pMethods->xShmMap(file, 0, kLogIndexRegion, 0, &region) != SQLITE_OK)
        return nullptr;
    return static_cast<const volatile uint32_t *>(region);
}

// The head as it stands; nothing while a commit is writing it, or when it is not of the known
// layout.
std::optional<LogHead> logHead(const volatile uint32_t *index)
{
    if (!index)
        return std::nullopt;
    LogHead first, second;
    for (int i = 0; i < kLogHeadWords; ++i)
        first[i] = index[i];
    std::atomic_thread_fence(std::memory_order_acquire);
    for (int i = 0; i < kLogHeadWords; ++i)
        second[i] = index[kLogHeadWords + i];
    const auto *bytes = reinterpret_cast<const unsigned char *>(first.data());
    if (first != second || first[0] != kLogIndexVersion || bytes[kLogHeadInitByte] == 0)
        return std::nullopt;
    return first;
}

// The schema: one statement per entry, run in order when a database is created.
const char *const kSchema[] = {
    "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE netif(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
    "CREATE TABLE network(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
    "CREATE TABLE system(id INTEGER PRIMARY KEY, network_id INTEGER NOT NULL REFERENCES network(id) ON DELETE CASCADE,"
    " name TEXT NOT NULL, UNIQUE(network_id, name))",
    "CREATE TABLE subsystem(id INTEGER PRIMARY KEY, system_id INTEGER NOT NULL REFERENCES system(id) ON DELETE CASCADE,"
    " parent_id INTEGER REFERENCES subsystem(id) ON DELETE CASCADE, name TEXT NOT NULL)",
    "CREATE UNIQUE INDEX subsystem_name ON subsystem(system_id, ifnull(parent_id, 0), name)",
    "CREATE TABLE template(id INTEGER PRIMARY KEY, system_id INTEGER NOT NULL REFERENCES system(id) ON DELETE CASCADE,"
    " name TEXT NOT NULL, program_id TEXT NOT NULL DEFAULT '', xif_path TEXT NOT NULL DEFAULT '',"
    " UNIQUE(system_id, name))",
    "CREATE TABLE template_object(id INTEGER PRIMARY KEY, template_id INTEGER NOT NULL REFERENCES template(id)"
    " ON DELETE CASCADE, idx INTEGER NOT NULL, name TEXT NOT NULL, UNIQUE(template_id, idx))",
    "CREATE TABLE template_cp(id INTEGER PRIMARY KEY, tobject_id INTEGER NOT NULL REFERENCES template_object(id)"
    " ON DELETE CASCADE, idx INTEGER NOT NULL, name TEXT NOT NULL, size INTEGER NOT NULL, elements INTEGER NOT NULL,"
    " default_raw BLOB NOT NULL, UNIQUE(tobject_id, idx))",
    "CREATE TABLE template_nv(id INTEGER PRIMARY KEY, tobject_id INTEGER NOT NULL REFERENCES template_object(id)"
    " ON DELETE CASCADE, idx INTEGER NOT NULL, name TEXT NOT NULL, size INTEGER NOT NULL, direction TEXT NOT NULL,"
    " default_raw BLOB NOT NULL, UNIQUE(tobject_id, idx))",
    "CREATE TABLE component_app(id INTEGER PRIMARY KEY, tobject_id INTEGER NOT NULL REFERENCES template_object(id)"
    " ON DELETE CASCADE, name TEXT NOT NULL, prog_id TEXT NOT NULL DEFAULT '', object_class INTEGER NOT NULL DEFAULT 0,"
    " description TEXT NOT NULL DEFAULT '', enabled INTEGER NOT NULL DEFAULT 0, command_id INTEGER NOT NULL DEFAULT 0,"
    " version TEXT NOT NULL DEFAULT '', manufacturer_id TEXT NOT NULL DEFAULT '', UNIQUE(tobject_id, name))",
    "CREATE TABLE device(id INTEGER PRIMARY KEY, subsystem_id INTEGER NOT NULL REFERENCES subsystem(id) ON DELETE CASCADE,"
    " template_id INTEGER NOT NULL REFERENCES template(id), name TEXT NOT NULL, state INTEGER NOT NULL DEFAULT 4,"
    " reachable INTEGER NOT NULL DEFAULT 1, UNIQUE(subsystem_id, name))",
    "CREATE TABLE lm_object(id INTEGER PRIMARY KEY, device_id INTEGER NOT NULL REFERENCES device(id) ON DELETE CASCADE,"
    " idx INTEGER NOT NULL, name TEXT NOT NULL, UNIQUE(device_id, idx))",
    "CREATE TABLE cp(id INTEGER PRIMARY KEY, object_id INTEGER NOT NULL REFERENCES lm_object(id) ON DELETE CASCADE,"
    " idx INTEGER NOT NULL, name TEXT NOT NULL, size INTEGER NOT NULL, elements INTEGER NOT NULL, raw BLOB NOT NULL,"
    " UNIQUE(object_id, idx))",
    "CREATE TABLE nv(id INTEGER PRIMARY KEY, object_id INTEGER NOT NULL REFERENCES lm_object(id) ON DELETE CASCADE,"
    " idx INTEGER NOT NULL, name TEXT NOT NULL, size INTEGER NOT NULL, direction TEXT NOT NULL, raw BLOB NOT NULL,"
    " seq INTEGER NOT NULL DEFAULT 0, tag_hint INTEGER NOT NULL DEFAULT 1, UNIQUE(object_id, idx))",
    "CREATE TABLE journal(id INTEGER PRIMARY KEY, at TEXT NOT NULL, pid INTEGER NOT NULL, process TEXT NOT NULL,"
    " kind TEXT NOT NULL, object TEXT NOT NULL, detail TEXT NOT NULL)",
    "CREATE TABLE fault(id INTEGER PRIMARY KEY, kind TEXT NOT NULL, object_id INTEGER NOT NULL, member TEXT NOT NULL,"
    " access TEXT NOT NULL, error INTEGER NOT NULL, remaining INTEGER NOT NULL)",
    "CREATE INDEX fault_key ON fault(kind, member)",
};

QString sqliteMessage(sqlite3 *db) { return QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory"); }

[[noreturn]] void failRc(sqlite3 *db, int rc, const QString &path)
{
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        raiseLns(LnsErr::DatabaseError,
                 QStringLiteral("The network database '%1' is locked by another program.").arg(path));
    raiseLns(LnsErr::DatabaseError,
             QStringLiteral("Network database '%1': %2").arg(path, sqliteMessage(db)));
}
} // namespace

Statement::Statement(sqlite3 *db, const QByteArray &sql, const QString &dbPath) : m_db(db), m_dbPath(dbPath)
{
    int rc = sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        failRc(db, rc, dbPath);
    m_readOnly = sqlite3_stmt_readonly(m_stmt) != 0;
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

void Statement::check(int rc)
{
    if (rc != SQLITE_OK)
        failRc(m_db, rc, m_dbPath);
}

Statement &Statement::bind(int index, int64_t value)
{
    check(sqlite3_bind_int64(m_stmt, index, value));
    return *this;
}

Statement &Statement::bind(int index, const QString &value)
{
    QByteArray utf8 = value.toUtf8();
    check(sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement &Statement::bind(int index, const QByteArray &blob)
{
    // A zero-length blob is bound as an empty blob, not as NULL.
    check(sqlite3_bind_blob(m_stmt, index, blob.isEmpty() ? "" : blob.constData(), int(blob.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement &Statement::bindNull(int index)
{
    check(sqlite3_bind_null(m_stmt, index));
    return *this;
}

bool Statement::step()
{
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    sqlite3_reset(m_stmt);
    if (rc != SQLITE_DONE)
        failRc(m_db, rc, m_dbPath);
    return false;
}

void Statement::run()
{
    while (step()) {
    }
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int64_t Statement::intAt(int col) const { return sqlite3_column_int64(m_stmt, col); }

QString Statement::textAt(int col) const
{
    auto p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, col));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, col)) : QString();
}

QByteArray Statement::blobAt(int col) const
{
    auto p = static_cast<const char *>(sqlite3_column_blob(m_stmt, col));
    return p ? QByteArray(p, sqlite3_column_bytes(m_stmt, col)) : QByteArray();
}

bool Statement::isNullAt(int col) const { return sqlite3_column_type(m_stmt, col) == SQLITE_NULL; }

QString NetworkDb::defaultPath()
{
    QByteArray env = qgetenv(kPathVariable);
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base + QStringLiteral("/qor/lns/network.qlns");
}

NetworkDb::NetworkDb(const QString &path, OpenMode mode) : m_path(path)
{
    QFileInfo info(path);
    if (path.isEmpty())
        raiseLns(LnsErr::DatabaseError, QStringLiteral("No network database was named."));
    if (mode == OpenMode::Existing && !info.exists())
        raiseLns(LnsErr::DatabaseError, QStringLiteral("The network database '%1' does not exist.").arg(path));
    if (mode == OpenMode::Create && info.exists())
        raiseLns(LnsErr::DatabaseError, QStringLiteral("The network database '%1' exists already.").arg(path));
    if (mode == OpenMode::Create && !QDir().mkpath(info.absolutePath()))
        raiseLns(LnsErr::DatabaseError, QStringLiteral("The folder of '%1' cannot be made.").arg(path));

    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr);
    try {
        if (rc != SQLITE_OK)
            failRc(m_db, rc, path);
        sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
        sqlite3_extended_result_codes(m_db, 1);
        bool wal = false;
        if (mode == OpenMode::Create) {
            wal = useWal();
            createSchema();
        } else {
            checkSchema();
            wal = useWal();
        }
        if (wal) {
            m_walWatch = std::make_unique<WalWatch>(path + QStringLiteral("-wal"));
            m_logIndex = mappedLogIndex(m_db);
        }
        prepare("PRAGMA foreign_keys=ON").run();
        prepare("PRAGMA synchronous=NORMAL").run();
    } catch (...) {
        m_statements.clear();
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw;
    }
}

NetworkDb::~NetworkDb()
{
    endSharedRead();
    m_walWatch.reset();
    m_statements.clear();
    if (m_db)
        sqlite3_close_v2(m_db);
}

void NetworkDb::fail(const QString &what) const
{
    raiseLns(LnsErr::DatabaseError, QStringLiteral("Network database '%1': %2").arg(m_path, what));
}

Statement &NetworkDb::prepare(const char *sql)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements.emplace(sql, std::make_unique<Statement>(m_db, QByteArray(sql), m_path)).first;
    else
        it->second->reset();
    // A write inside the shared read would turn it into a write transaction left open.
    if (m_readShared && !it->second->readOnly())
        endSharedRead();
    return *it->second;
}

void NetworkDb::shareReadsUntilIdle(const ChangeStamp &now)
{
    if (m_depth > 0)
        return;
    if (m_readShared) {
        if (now == m_sharedSince && !sqlite3_get_autocommit(m_db))
            return;
        endSharedRead();
    }
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread() || !sqlite3_get_autocommit(m_db))
        return;
    QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance(app->thread());
    if (!loop)
        return;
    if (m_idleLoop != loop) {
        // The loop is idle when it is about to wait for events. Events the program lets run in
        // the middle of its own work (a progress bar's repaint) leave the snapshot to that work.
        m_idle = std::make_unique<QObject>();
        QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, m_idle.get(), [this] { endSharedRead(); });
        m_idleLoop = loop;
    }
    prepare("BEGIN").run(); // deferred: the snapshot is taken by the first read
    m_readShared = true;
    ++m_sharedReads;
    m_sharedSince = now;
}

void NetworkDb::endSharedRead()
{
    if (!m_readShared)
        return;
    m_readShared = false;
    // An error may have ended the transaction already. A read has nothing to lose when its end
    // fails, and this runs in the destructor and from the event loop: the error goes no further.
    if (sqlite3_get_autocommit(m_db))
        return;
    try {
        prepare("COMMIT").run();
    } catch (const VbError &) {
    }
}

uint64_t NetworkDb::sharedSnapshot() const
{
    // An error can end the transaction under it; the reads after that take a snapshot each.
    return m_readShared && !sqlite3_get_autocommit(m_db) ? m_sharedReads : 0;
}

void NetworkDb::setBusyTimeout(int ms) { sqlite3_busy_timeout(m_db, ms); }

int64_t NetworkDb::lastInsertId() const { return sqlite3_last_insert_rowid(m_db); }

int64_t NetworkDb::dataVersion()
{
    endSharedRead(); // the counter of the latest commit, not of a snapshot
    Statement &s = prepare("PRAGMA data_version");
    int64_t v = s.step() ? s.intAt(0) : 0;
    s.reset();
    return v;
}

NetworkDb::ChangeStamp NetworkDb::changeStamp()
{
    const int64_t own = sqlite3_total_changes64(m_db);
    if (!m_walWatch)
        return {++m_unwatchedChanges, own};
    // While the head of the log's index is as it was at the last look, nothing was committed
    // since, and the watch (a system call at every question) need not be asked.
    const auto head = logHead(m_logIndex);
    if (head && head == m_logHead)
        return {m_logGeneration, own};
    m_logGeneration = m_walWatch->generation();
    // A watch that lost the log answers "changed" every time; so does this then.
    m_logHead = head && m_walWatch->valid() ? head : std::nullopt;
    return {m_logGeneration, own};
}

bool NetworkDb::useWal()
{
    Statement &s = prepare("PRAGMA journal_mode=WAL");
    const bool wal = s.step() && s.textAt(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    s.reset();
    return wal;
}

void NetworkDb::begin()
{
    if (m_depth == 0)
        endSharedRead();
    if (m_depth++ == 0) {
        try {
            prepare("BEGIN IMMEDIATE").run();
        } catch (...) {
            m_depth = 0;
            throw;
        }
    }
}

void NetworkDb::commit()
{
    if (--m_depth == 0)
        prepare("COMMIT").run();
}

void NetworkDb::rollback()
{
    if (--m_depth == 0)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void NetworkDb::createSchema()
{
    transaction([&] {
        for (const char *sql : kSchema) {
            Statement s(m_db, QByteArray(sql), m_path);
            s.run();
        }
        prepare("INSERT INTO meta(key, value) VALUES('schema', ?1)").bind(1, QString::number(kSchemaVersion)).run();
    });
}

void NetworkDb::checkSchema()
{
    QString version;
    try {
        Statement &s = prepare("SELECT value FROM meta WHERE key = 'schema'");
        if (s.step())
            version = s.textAt(0);
        s.reset();
    } catch (const VbError &) {
        fail(QStringLiteral("the file is not a network database"));
    }
    if (version != QString::number(kSchemaVersion))
        fail(QStringLiteral("the database has schema version '%1', this program reads version %2")
                 .arg(version.isEmpty() ? QStringLiteral("none") : version)
                 .arg(kSchemaVersion));
}

} // namespace qor::lns
