// The catalogue registrations that the catalogue tool made through the catalogue class.
#include "DbSupport.h"

#include "CatalogueTable.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace nettool;
using namespace nettool::db;
using qor::catalogue::CatalogueRow;
using qor::catalogue::CatalogueTable;

namespace {

const char *kUsage = "catalogue [--db PATH] [--json]";
int catalogue(CommandContext &ctx)
{
    // The options are parsed before the database is opened, so a call with a stray argument fails
    // without touching the database.
    return guarded(ctx, kUsage, [&] {
        Options o = parse(ctx.args, {}, 0, 0);
        Db d = open(o);
        // This array is filled only for --json, which needs the complete array before it can
        // print. The text form writes each row as the loop reaches it. With no registrations,
        // --json still prints an empty array, while the text form prints nothing.
        QJsonArray rows;
        for (const CatalogueRow &r : CatalogueTable::rows(*d.db)) {
            if (o.json())
                rows.append(QJsonObject{{"id", qint64(r.id)}, {"at", r.at}, {"pid", qint64(r.pid)}, {"handle", qint64(r.handle)},
                                        {"operation", r.operation}, {"text", r.text}});
            else
                ctx.out << r.id << "  " << r.at << "  [" << r.pid << "]  handle " << r.handle << "  " << r.operation
                        << (r.text.isEmpty() ? QString() : QStringLiteral("  \"%1\"").arg(r.text)) << '\n';
        }
        // In text mode the rows are already out by now.
        if (o.json())
            printJson(ctx, rows);
        return 0;
    });
}
NETTOOL_COMMAND("catalogue", kUsage, "show every call of the catalogue class, as the catalogue tool made them", catalogue);

} // namespace
