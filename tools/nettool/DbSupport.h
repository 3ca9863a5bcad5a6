#pragma once
#include "NetToolCommand.h"
#include "lns/NetworkModel.h"

#include <QJsonValue>
#include <QMap>
#include <QSet>
#include <memory>
#include <optional>

// Shared pieces of the network tool's database commands: option parsing, opening the database,
// resolving "Network/Subsystem/Device/Object/Item" paths and printing for people or scripts.
namespace nettool::db {

struct UsageError {
    QString message;
};

struct Options {
    QStringList positional;
    QMap<QString, QString> values; // "--db" -> path
    QSet<QString> flags;           // "--json"
    bool json() const { return flags.contains(QStringLiteral("--json")); }
    QString value(const QString &name, const QString &fallback = {}) const { return values.value(name, fallback); }
};

// Parses ARGS: options in `withValue` take the next argument; `--json` is always known. Throws
// UsageError for an unknown option, a missing value or a positional count outside min..max.
Options parse(const QStringList &args, const QStringList &withValue, int minPositional, int maxPositional);

// The database named by --db, or the default one. `create`: make it when it does not exist.
struct Db {
    std::unique_ptr<qor::lns::NetworkDb> db;
    std::unique_ptr<qor::lns::NetworkModel> model;
};
Db open(const Options &o, bool create = false);

struct Resolved {
    int64_t networkId = 0, systemId = 0, subsystemId = 0, deviceId = 0, objectId = 0;
    std::optional<qor::lns::CpRow> cp;
    std::optional<qor::lns::NvRow> nv;
};
enum class ItemKind { None, Cp, Nv };
// Network/Subsystem[/Device[/Object[/Item]]]; the item is a name or a number from 1. Raises the
// LNS item-not-found error naming the first part that does not exist.
Resolved resolve(qor::lns::NetworkModel &m, const QString &path, ItemKind item);

// Runs a command body, turning usage errors into exit code 2 and LNS errors into exit code 1.
int guarded(CommandContext &ctx, const QString &usage, const std::function<int()> &body);
void printJson(CommandContext &ctx, const QJsonValue &v);

} // namespace nettool::db
