#pragma once
#include "lns/NetworkDb.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The catalogue table of the network database: one row for every call of the catalogue class,
// so that a registration can be followed with the network tool. The table is made the first time
// a database meets the catalogue class; a database that never did has none and lists no rows.
namespace qor::catalogue {

struct CatalogueRow {
    int64_t id = 0;
    QString at;        // UTC time of the call
    int64_t pid = 0;   // the calling process
    int64_t handle = 0; // the registration: the id of its "open" row
    QString operation; // "open", "add", "commit" or "close"
    QString text;      // the catalogue of "open", the text of "add"; "" otherwise
};

class CatalogueTable {
public:
    explicit CatalogueTable(lns::NetworkDb &db);

    // Records a call; an "open" row becomes its own handle. Returns the row's id.
    int64_t record(int64_t handle, const QString &operation, const QString &text);
    // The last operation recorded for the handle; nothing when the handle was never opened.
    std::optional<QString> lastOperation(int64_t handle);

    static std::vector<CatalogueRow> rows(lns::NetworkDb &db);

private:
    lns::NetworkDb &m_db;
};

} // namespace qor::catalogue
