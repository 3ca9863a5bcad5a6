/*
 * Carries a database command from its arguments to its exit code. A command body run by guarded()
 * can parse its options, open the database they name, resolve a path to row ids and print JSON.
 * The helpers report failure by throwing, and guarded() turns that into a message and an exit
 * code, so a body needs no error handling of its own for usage and LNS errors.
 */
#include "DbSupport.h"

#include "automation/VbError.h"
#include "lns/LnsError.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace qor::lns;

namespace nettool::db {

Options parse(const QStringList &args, const QStringList &withValue, int minPositional, int maxPositional)
{
    Options o;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--json")) {
            o.flags.insert(a);
        } else if (a == QLatin1String("--db") || withValue.contains(a)) {
            if (i + 1 >= args.size())
                throw UsageError{QStringLiteral("option %1 needs a value").arg(a)};
            // The next argument is taken whatever it looks like: "--db --json" names a database
            // "--json" and sets no flag. A repeated option keeps its last value.
            o.values[a] = args[++i];
        } else if (a.startsWith(QLatin1String("--"))) {
            throw UsageError{QStringLiteral("unknown option %1").arg(a)};
        } else {
            o.positional << a;
        }
    }
    if (o.positional.size() < minPositional)
        throw UsageError{QStringLiteral("too few arguments")};
    // A negative maximum means no upper limit.
    if (maxPositional >= 0 && o.positional.size() > maxPositional)
        throw UsageError{QStringLiteral("too many arguments")};
    return o;
}

Db open(const Options &o, bool create)
{
    QString path = o.value(QStringLiteral("--db"), NetworkDb::defaultPath());
    Db d;
    // An existing file is opened as it is, even when creation is allowed.
    bool make = create && !QFileInfo::exists(path);
    d.db = std::make_unique<NetworkDb>(path, make ? NetworkDb::OpenMode::Create : NetworkDb::OpenMode::Existing);
    // The model works on the database object, which stays at its address when the Db is moved. Db
    // declares the model last, so it is destroyed first.
    d.model = std::make_unique<NetworkModel>(*d.db);
    return d;
}

// Walks down one level per part and returns where the path ends, leaving the deeper ids 0.
// "Net/Sub/Dev" fills the ids down to the device. Parts after the fifth are ignored.
Resolved resolve(NetworkModel &m, const QString &path, ItemKind item)
{
    const QStringList parts = path.split('/');
    // Must not return: the code after each call uses the value whose absence was just reported.
    auto fail = [&](const QString &what) { raiseLns(LnsErr::ItemNotFound, QStringLiteral("%1 in \"%2\" does not exist.").arg(what, path)); };
    Resolved r;
    auto network = m.findNetwork(parts.value(0));
    if (!network)
        fail(QStringLiteral("The network '%1'").arg(parts.value(0)));
    r.networkId = *network;
    // The path has no part for the system; number 1 is taken.
    r.systemId = *m.systemByNumber(r.networkId, 1);
    if (parts.size() < 2)
        return r;
    auto sub = m.findSubsystem(r.systemId, parts[1]);
    if (!sub)
        fail(QStringLiteral("The subsystem '%1'").arg(parts[1]));
    r.subsystemId = *sub;
    if (parts.size() < 3)
        return r;
    auto dev = m.findDevice(r.subsystemId, parts[2]);
    if (!dev)
        fail(QStringLiteral("The device '%1'").arg(parts[2]));
    r.deviceId = dev->id;
    if (parts.size() < 4)
        return r;
    for (const ObjectRow &o : m.deviceObjects(r.deviceId))
        if (o.name == parts[3])
            r.objectId = o.id;
    // 0 stands for "not found" here, as it does in a fresh Resolved.
    if (!r.objectId)
        fail(QStringLiteral("The LonMark object '%1'").arg(parts[3]));
    if (parts.size() < 5 || item == ItemKind::None)
        return r;
    bool numeric = false;
    // A part that reads as a whole number is compared with the index only, so "3" does not find an
    // item named "3".
    int n = parts[4].toInt(&numeric);
    if (item == ItemKind::Cp) {
        for (const CpRow &c : m.cps(r.objectId))
            if (numeric ? c.index == n : c.name == parts[4])
                r.cp = c;
        if (!r.cp)
            fail(QStringLiteral("The configuration property '%1'").arg(parts[4]));
    } else {
        for (const NvRow &v : m.nvs(r.objectId))
            if (numeric ? v.index == n : v.name == parts[4])
                r.nv = v;
        if (!r.nv)
            fail(QStringLiteral("The network variable '%1'").arg(parts[4]));
    }
    return r;
}

// LNS errors arrive as VbError. Other exceptions pass through to the caller.
int guarded(CommandContext &ctx, const QString &usage, const std::function<int()> &body)
{
    try {
        return body();
    } catch (const UsageError &e) {
        ctx.err << "qor-nettool: " << e.message << "\nusage: qor-nettool " << usage << '\n';
        return 2;
    } catch (const qor::VbError &e) {
        ctx.err << "qor-nettool: " << e.description() << " (error " << e.number() << ")\n";
        return 1;
    }
}

void printJson(CommandContext &ctx, const QJsonValue &v)
{
    // A JSON document holds an array or an object; a value of another kind is printed as an empty
    // object.
    QJsonDocument doc = v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject());
    ctx.out << doc.toJson(QJsonDocument::Indented);
}

} // namespace nettool::db
