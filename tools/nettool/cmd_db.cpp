// Database commands: create a network, list it as a tree, show the journal, settings.
#include "DbSupport.h"

#include "lns/RawFormat.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace qor::lns;
using namespace nettool;
using namespace nettool::db;

namespace {

const char *kCreateUsage = "network-create [--db PATH] [--system NAME] NETWORK [SUBSYSTEM[.CHILD]...]";
// The model does the creating in one call; this command only splits the arguments and reports the
// database path, which matters when --db was left out.
int networkCreate(CommandContext &ctx)
{
    return guarded(ctx, kCreateUsage, [&] {
        // At least the network name is required, and -1 leaves the number of subsystems open.
        Options o = parse(ctx.args, {QStringLiteral("--system")}, 1, -1);
        Db d = open(o, true);
        // Everything after the network name is a subsystem. For "Plant HVAC HVAC.Floor1" the
        // network is "Plant" and the list holds "HVAC" and "HVAC.Floor1". With just "Plant" the
        // list is empty.
        QStringList subsystems = o.positional.mid(1);
        d.model->createNetwork(o.positional[0], o.value(QStringLiteral("--system"), QStringLiteral("System")), subsystems);
        if (o.json())
            printJson(ctx, QJsonObject{{"database", d.db->path()}, {"network", o.positional[0]}});
        else
            ctx.out << "network \"" << o.positional[0] << "\" created in " << d.db->path() << '\n';
        return 0;
    });
}
NETTOOL_COMMAND("network-create", kCreateUsage, "create a network with its first system and subsystems", networkCreate);

// Builds one device as nested JSON by asking the model for its objects and then for the CPs and
// NVs of each object. printTree reads the same keys back by name, so a key renamed here alone
// compiles but leaves a blank or a 0 in the text output.
QJsonObject deviceTree(NetworkModel &m, const DeviceRow &d)
{
    QJsonArray objects;
    for (const ObjectRow &o : m.deviceObjects(d.id)) {
        QJsonArray cps, nvs;
        // The raw text goes into the JSON as formatValue made it, TABs included. Only printTree
        // turns the TABs into blanks.
        for (const CpRow &c : m.cps(o.id))
            cps.append(QJsonObject{{"item", c.index}, {"name", c.name}, {"size", c.size}, {"elements", c.elements},
                                   {"raw", formatValue(c.raw, ValueFormat::Raw)}});
        for (const NvRow &n : m.nvs(o.id))
            nvs.append(QJsonObject{{"item", n.index}, {"name", n.name}, {"size", n.size}, {"direction", n.direction},
                                   {"raw", formatValue(n.raw, ValueFormat::Raw)}});
        objects.append(QJsonObject{{"index", o.index}, {"name", o.name}, {"cps", cps}, {"nvs", nvs}});
    }
    // The device row holds just the id of its template, so the name is looked up here for each
    // device.
    return QJsonObject{{"name", d.name}, {"template", m.templateRow(d.templateId).name}, {"state", d.state},
                       {"reachable", d.reachable}, {"objects", objects}};
}

// Prints from the JSON that list built, not from the model, so the text and the --json output show
// the same data. A missing key does not fail: Qt returns an undefined value, which reads as empty
// text, 0 or false.
void printTree(CommandContext &ctx, const QJsonObject &net)
{
    // With blanks for TABs a value shown here has the form that cp-set and nv-set accept on the
    // command line: "1\t44" prints as "1 44".
    auto raw = [](const QJsonObject &v) { return v["raw"].toString().replace('\t', ' '); };
    ctx.out << net["network"].toString() << "  (system " << net["system"].toString() << ")\n";
    for (const QJsonValue &t : net["templates"].toArray()) {
        QJsonObject to = t.toObject();
        ctx.out << "  template " << to["name"].toString() << "  " << to["programId"].toString() << '\n';
    }
    // Subsystems come as a flat list and are printed at one indent with their full path, so a
    // child is recognised by its path and not by a deeper indent.
    for (const QJsonValue &s : net["subsystems"].toArray()) {
        QJsonObject so = s.toObject();
        ctx.out << "  " << so["path"].toString() << '\n';
        for (const QJsonValue &d : so["devices"].toArray()) {
            QJsonObject dev = d.toObject();
            // A reachable device gets no remark; only the exception is named, as in "Pump
            // [PumpType, state 1, unreachable]".
            ctx.out << "    " << dev["name"].toString() << "  [" << dev["template"].toString() << ", state "
                    << dev["state"].toInt() << (dev["reachable"].toBool() ? "" : ", unreachable") << "]\n";
            for (const QJsonValue &ov : dev["objects"].toArray()) {
                QJsonObject obj = ov.toObject();
                ctx.out << "      " << obj["index"].toInt() << " " << obj["name"].toString() << '\n';
                for (const QJsonValue &c : obj["cps"].toArray())
                    ctx.out << "        cp " << c["item"].toInt() << " " << c["name"].toString() << " = " << raw(c.toObject()) << '\n';
                for (const QJsonValue &n : obj["nvs"].toArray())
                    ctx.out << "        nv " << n["item"].toInt() << " " << n["name"].toString() << " (" << n["direction"].toString()
                            << ") = " << raw(n.toObject()) << '\n';
            }
        }
    }
}

const char *kListUsage = "list [--db PATH] [--json] [NETWORK]";
int list(CommandContext &ctx)
{
    return guarded(ctx, kListUsage, [&] {
        Options o = parse(ctx.args, {}, 0, 1);
        Db d = open(o);
        NetworkModel &m = *d.model;
        // Without an argument every network is listed. The parse above allows at most one
        // argument, so otherwise this list holds a single name.
        QStringList names = o.positional.isEmpty() ? m.networkNames() : o.positional;
        QJsonArray all;
        for (const QString &name : names) {
            // The path is the bare network name, and only the system id of the result is used:
            // templates and subsystems are both fetched by it.
            Resolved r = resolve(m, name, ItemKind::None);
            QJsonArray templates, subsystems;
            for (const TemplateRow &t : m.templates(r.systemId))
                templates.append(QJsonObject{{"name", t.name}, {"programId", t.programId}});
            // The id is for fetching the devices and the path is for showing; the id itself does
            // not reach the output.
            for (const auto &[id, path] : m.subsystems(r.systemId)) {
                QJsonArray devices;
                for (const DeviceRow &dev : m.devices(id))
                    devices.append(deviceTree(m, dev));
                subsystems.append(QJsonObject{{"path", path}, {"devices", devices}});
            }
            all.append(QJsonObject{{"network", name}, {"system", QStringLiteral("1")}, {"templates", templates}, {"subsystems", subsystems}});
        }
        // Nothing is printed until every network has been read, so an error halfway, such as an
        // unknown network name, leaves no partial tree in the output.
        if (o.json())
            printJson(ctx, all);
        else
            for (const QJsonValue &n : all)
                printTree(ctx, n.toObject());
        return 0;
    });
}
NETTOOL_COMMAND("list", kListUsage, "show networks as a tree of subsystems, devices, objects, CPs and NVs", list);

const char *kJournalUsage = "journal [--db PATH] [--json] [--after ID]";
int journal(CommandContext &ctx)
{
    // The id printed first in each row is the kind of number that --after takes, so a later call
    // can continue from a row seen earlier.
    return guarded(ctx, kJournalUsage, [&] {
        Options o = parse(ctx.args, {QStringLiteral("--after")}, 0, 0);
        Db d = open(o);
        QJsonArray rows;
        // The model gets 0 as the starting id when --after is not given. The value is read as 64
        // bits, matching the width in which the ids are written to JSON.
        for (const JournalRow &j : d.model->journalRows(o.value(QStringLiteral("--after"), QStringLiteral("0")).toLongLong())) {
            if (o.json())
                rows.append(QJsonObject{{"id", qint64(j.id)}, {"at", j.at}, {"pid", qint64(j.pid)}, {"process", j.process}, {"kind", j.kind},
                                        {"object", j.object}, {"detail", j.detail}});
            else
                ctx.out << j.id << "  " << j.at << "  " << j.process << "[" << j.pid << "]  " << j.kind << "  " << j.object
                        << "  " << j.detail << '\n';
        }
        // As the text rows were written inside the loop, only the collected JSON is left to print.
        if (o.json())
            printJson(ctx, rows);
        return 0;
    });
}
NETTOOL_COMMAND("journal", kJournalUsage, "show every write that reached a device", journal);

const char *kSettingUsage = "db-setting [--db PATH] device_limit VALUE";
int setting(CommandContext &ctx)
{
    return guarded(ctx, kSettingUsage, [&] {
        Options o = parse(ctx.args, {}, 2, 2);
        // The name and the value are both checked before the database is opened, so a refused call
        // changes nothing.
        if (o.positional[0] != QLatin1String("device_limit"))
            throw UsageError{QStringLiteral("unknown setting %1").arg(o.positional[0])};
        bool ok = false;
        // toInt clears ok for empty text, for text such as "12x" and for numbers beyond the range
        // of int. A limit of 0 passes; negative limits do not.
        int v = o.positional[1].toInt(&ok);
        if (!ok || v < 0)
            throw UsageError{QStringLiteral("the device limit must be a number of 0 or more")};
        Db d = open(o);
        // The parsed number is written back as text, not the argument itself, so the setting is
        // stored in one form: "007" and "+7" both become "7".
        d.model->setSetting(o.positional[0], QString::number(v));
        return 0;
    });
}
NETTOOL_COMMAND("db-setting", kSettingUsage, "change a setting of the network database", setting);

} // namespace

namespace {
const char *kNetifUsage = "netif-add [--db PATH] NAME";
int netifAdd(CommandContext &ctx)
{
    // Prints nothing when it succeeds; the exit code 0 is the only sign.
    return guarded(ctx, kNetifUsage, [&] {
        Options o = parse(ctx.args, {}, 1, 1);
        Db d = open(o);
        d.model->addNetworkInterface(o.positional[0]);
        return 0;
    });
}
NETTOOL_COMMAND("netif-add", kNetifUsage, "add a network interface for remote access", netifAdd);
} // namespace
