/*
 * Appends calls to a SQLite table and reads them back, in the order of their row ids. The
 * constructor makes the table, while the static rows works on a database that may have none and
 * therefore asks hasTable first.
 */
#include "CatalogueTable.h"

#include <QCoreApplication>
#include <QDateTime>

namespace qor::catalogue {

namespace {
bool hasTable(lns::NetworkDb &db)
{
    lns::Statement &s = db.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'catalogue'");
    bool found = s.step();
    // Only one row is fetched, so the statement is reset by hand; left in mid-result it would keep
    // SQLite's read open.
    s.reset();
    return found;
}
} // namespace

CatalogueTable::CatalogueTable(lns::NetworkDb &db) : m_db(db)
{
    m_db.prepare("CREATE TABLE IF NOT EXISTS catalogue(id INTEGER PRIMARY KEY, at TEXT NOT NULL, pid INTEGER NOT NULL,"
                 " handle INTEGER NOT NULL, operation TEXT NOT NULL, text TEXT NOT NULL)")
        .run();
}

int64_t CatalogueTable::record(int64_t handle, const QString &operation, const QString &text)
{
    // Insert and update share one transaction, so an "open" row is never seen by others with
    // handle 0.
    return m_db.transaction([&] {
        m_db.prepare("INSERT INTO catalogue(at, pid, handle, operation, text) VALUES(?1, ?2, ?3, ?4, ?5)")
            .bind(1, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs))
            .bind(2, int64_t(QCoreApplication::applicationPid()))
            .bind(3, handle)
            .bind(4, operation)
            .bind(5, text)
            .run();
        const int64_t id = m_db.lastInsertId();
        // The id is known only after the insert. A row inserted with handle 0 that gets id 7 is
        // changed to handle 7.
        if (handle == 0)
            m_db.prepare("UPDATE catalogue SET handle = id WHERE id = ?1").bind(1, id).run();
        return id;
    });
}

std::optional<QString> CatalogueTable::lastOperation(int64_t handle)
{
    // The highest id is the latest call, so one row is enough.
    lns::Statement &s = m_db.prepare("SELECT operation FROM catalogue WHERE handle = ?1 ORDER BY id DESC LIMIT 1").bind(1, handle);
    std::optional<QString> op;
    if (s.step())
        op = s.textAt(0);
    s.reset();
    return op;
}

std::vector<CatalogueRow> CatalogueTable::rows(lns::NetworkDb &db)
{
    std::vector<CatalogueRow> out;
    if (!hasTable(db))
        return out;
    lns::Statement &s = db.prepare("SELECT id, at, pid, handle, operation, text FROM catalogue ORDER BY id");
    while (s.step())
        out.push_back(CatalogueRow{s.intAt(0), s.textAt(1), s.intAt(2), s.intAt(3), s.textAt(4), s.textAt(5)});
    return out;
}

} // namespace qor::catalogue
