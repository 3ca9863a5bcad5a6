// Failure injection: make a member of an object (or of every object of a kind) fail.
#include "DbSupport.h"

#include "lns/LnsError.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace qor::lns;
using namespace nettool;
using namespace nettool::db;

namespace {

const char *kAddUsage =
    "fault-add [--db PATH] [--object NET/SUB/DEV[/OBJECT[/ITEM]]] [--access get|put|call|any] [--times N|always] "
    "KIND MEMBER ERROR";

// The object kinds of the object server; a member is given by number or, for members reached by
// name (State, IsOpen, Close, ProgramId, LonMarkObjects, DownloadConfigProperties,
// DeviceTemplates), by name.
const QStringList kKinds = {"server", "netifs", "networks", "network", "systems", "system", "system-templates", "subsystems",
                            "subsystem", "devices", "device", "device-interface", "lonmark-objects", "lonmark-object", "cps", "cp",
                            "nvs", "nv", "templates", "template", "template-interface", "template-objects", "template-object",
                            "component-apps", "component-app"};

// The database id a fault of `kind` is keyed on: the object's own id, and for a collection the id
// of the object that holds it.
int64_t objectId(NetworkModel &m, const QString &kind, const QString &path)
{
    // An id of 0 stands for every object of the kind. fault-list follows the same rule and leaves
    // out the "#id" part for such a fault.
    if (path.isEmpty())
        return 0;
    bool cp = kind == QLatin1String("cp"), nv = kind == QLatin1String("nv");
    // The last part of a path can name a CP or an NV, and the kind decides which of the two to
    // look for. For all other kinds the path has to end at an object or higher.
    Resolved r = resolve(m, path, cp ? ItemKind::Cp : nv ? ItemKind::Nv : ItemKind::None);
    // Each row pairs the kinds keyed on one level of the path with the id found at that level.
    // With the path "Plant/HVAC/Pump", kind "device" and kind "lonmark-objects" both give the
    // device id, since the collection belongs to that device. A CP or NV that the path did not
    // name counts as 0, like any other level not reached.
    const std::pair<QStringList, int64_t> owners[] = {
        {{"cp"}, r.cp ? r.cp->id : 0},
        {{"nv"}, r.nv ? r.nv->id : 0},
        {{"lonmark-object", "cps", "nvs"}, r.objectId},
        {{"device", "device-interface", "lonmark-objects"}, r.deviceId},
        {{"subsystem", "devices"}, r.subsystemId},
        {{"system", "subsystems", "system-templates", "templates"}, r.systemId},
        {{"network", "systems"}, r.networkId},
    };
    // Each kind stands in one row only, so the first match decides. The comparison is on whole
    // names: "cp" does not match the row that holds "cps".
    for (const auto &[kinds, id] : owners) {
        if (!kinds.contains(kind))
            continue;
        // Returning the 0 would turn a path that is too short into a fault on every object of the
        // kind. Kind "device" with the path "Plant/HVAC" therefore ends in an error.
        if (!id)
            throw UsageError{QStringLiteral("--object %1 does not reach down to a %2").arg(path, kind)};
        return id;
    }
    // Reached by the kinds that have no row above, such as "server", "networks" or "template".
    // Faults on those can only be added without --object. A new kind needs an entry in kKinds, and
    // a row above if it is to take a path.
    throw UsageError{QStringLiteral("--object is not taken for kind %1").arg(kind)};
}

int faultAdd(CommandContext &ctx)
{
    return guarded(ctx, kAddUsage, [&] {
        Options o = parse(ctx.args, {QStringLiteral("--object"), QStringLiteral("--access"), QStringLiteral("--times")}, 3, 3);
        FaultRow f;
        f.kind = o.positional[0];
        if (!kKinds.contains(f.kind))
            throw UsageError{QStringLiteral("unknown kind %1; kinds: %2").arg(f.kind, kKinds.join(QStringLiteral(", ")))};
        // Member names are stored in lower case, so "IsOpen" and "isopen" give the same fault.
        // Kinds are not folded and must be typed exactly.
        f.member = o.positional[1].toLower();
        bool ok = false;
        QString e = o.positional[2];
        // Hex is read as unsigned because error numbers with the top bit set do not fit a signed
        // 32-bit parse. "0x80004005" is read as 2147500037 and the cast makes it -2147467259. The
        // decimal form is read as signed, so the same error is typed there as -2147467259.
        f.error = e.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? int32_t(e.mid(2).toUInt(&ok, 16)) : e.toInt(&ok);
        if (!ok || f.error == 0)
            throw UsageError{QStringLiteral("the error must be a non-zero number (decimal or 0x hex)")};
        // Without --access the fault covers gets, puts and calls alike.
        f.access = o.value(QStringLiteral("--access"), QStringLiteral("any"));
        if (!QStringList{"get", "put", "call", "any"}.contains(f.access))
            throw UsageError{QStringLiteral("--access takes get, put, call or any")};
        QString times = o.value(QStringLiteral("--times"), QStringLiteral("1"));
        // A negative count means without end, and faultList prints any negative count as "always".
        // Without --times the fault is good for one failure.
        f.remaining = times == QLatin1String("always") ? -1 : times.toInt(&ok);
        // The word "always" is tested first because ok then still holds the result of parsing the
        // error number and says nothing about the count.
        if (times != QLatin1String("always") && (!ok || f.remaining < 1))
            throw UsageError{QStringLiteral("--times takes a number of 1 or more, or always")};
        // Opened only now, when all options have passed. The object id has to wait for this, since
        // resolving a path needs the model.
        Db d = open(o);
        f.objectId = objectId(*d.model, f.kind, o.value(QStringLiteral("--object")));
        int64_t id = d.model->addFault(f);
        // Where int64_t is long, as on 64-bit Linux, it matches none of the QJsonValue
        // constructors exactly and the call would be ambiguous; the cast to qint64 picks one.
        if (o.json())
            printJson(ctx, QJsonObject{{"id", qint64(id)}});
        else
            ctx.out << "fault " << id << " added\n";
        return 0;
    });
}
NETTOOL_COMMAND("fault-add", kAddUsage, "make a member fail once, N times or always with an error number", faultAdd);

const char *kListUsage = "fault-list [--db PATH] [--json]";
int faultList(CommandContext &ctx)
{
    return guarded(ctx, kListUsage, [&] {
        Options o = parse(ctx.args, {}, 0, 0);
        Db d = open(o);
        QJsonArray rows;
        // A text row reads like "3  cp #17  member isopen  get  error 5  2 left". The JSON row
        // keeps the bare numbers instead, so a script sees object 0 for every object and a
        // negative remaining count for always.
        for (const FaultRow &f : d.model->faults()) {
            if (o.json())
                rows.append(QJsonObject{{"id", qint64(f.id)}, {"kind", f.kind}, {"object", qint64(f.objectId)}, {"member", f.member},
                                        {"access", f.access}, {"error", f.error}, {"remaining", f.remaining}});
            else
                ctx.out << f.id << "  " << f.kind << (f.objectId ? QStringLiteral(" #%1").arg(f.objectId) : QString()) << "  member "
                        << f.member << "  " << f.access << "  error " << f.error << "  "
                        << (f.remaining < 0 ? QStringLiteral("always") : QStringLiteral("%1 left").arg(f.remaining)) << '\n';
        }
        if (o.json())
            printJson(ctx, rows);
        return 0;
    });
}
NETTOOL_COMMAND("fault-list", kListUsage, "show the injected faults", faultList);

const char *kClearUsage = "fault-clear [--db PATH]";
int faultClear(CommandContext &ctx)
{
    return guarded(ctx, kClearUsage, [&] {
        // No argument is accepted, so a single fault cannot be picked out here.
        Options o = parse(ctx.args, {}, 0, 0);
        Db d = open(o);
        d.model->clearFaults();
        return 0;
    });
}
NETTOOL_COMMAND("fault-clear", kClearUsage, "remove every injected fault", faultClear);

} // namespace
