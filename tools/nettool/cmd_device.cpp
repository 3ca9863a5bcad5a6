// Device commands: import a template from a XIF file, add a device, make it (un)reachable.
#include "DbSupport.h"

#include "lns/LnsError.h"
#include "lns/Xif.h"

#include <QJsonObject>

using namespace qor::lns;
using namespace nettool;
using namespace nettool::db;

namespace {

const char *kImportUsage = "template-import [--db PATH] NETWORK TEMPLATE XIF-FILE";
// The network is resolved before the transaction starts, so a wrong network name fails before
// anything is written.
int templateImport(CommandContext &ctx)
{
    return guarded(ctx, kImportUsage, [&] {
        Options o = parse(ctx.args, {}, 3, 3);
        Db d = open(o);
        Resolved r = resolve(*d.model, o.positional[0], ItemKind::None);
        // One transaction: a failed import leaves no half-made template behind.
        d.db->transaction([&] {
            // The template must exist first, because importXif fills the template with this id. If
            // the import throws, the exception leaves the lambda and the row created here goes
            // with the rest of the transaction.
            int64_t id = d.model->createTemplate(r.systemId, o.positional[1]);
            importXif(*d.model, r.systemId, id, o.positional[2]);
        });
        // Creating the template gave only its id, and the program id shown below is known after
        // the import. The row is therefore read back by name in the same system.
        auto t = d.model->findTemplate(r.systemId, o.positional[1]);
        if (o.json())
            printJson(ctx, QJsonObject{{"template", t->name}, {"programId", t->programId}});
        else
            ctx.out << "template \"" << t->name << "\" imported, program id " << t->programId << '\n';
        return 0;
    });
}
NETTOOL_COMMAND("template-import", kImportUsage, "import a device template from a XIF file", templateImport);

const char *kAddUsage = "device-add [--db PATH] NETWORK/SUBSYSTEM DEVICE TEMPLATE";
// Two things must exist before a device can be added: the subsystem that will hold it and the
// template it is made from. Both are checked before the model is asked to write.
int deviceAdd(CommandContext &ctx)
{
    return guarded(ctx, kAddUsage, [&] {
        Options o = parse(ctx.args, {}, 3, 3);
        Db d = open(o);
        Resolved r = resolve(*d.model, o.positional[0], ItemKind::None);
        // An id of 0 means that the path stopped too early. "Plant" names only a network and is
        // refused here, while "Plant/HVAC" goes on.
        if (!r.subsystemId)
            throw UsageError{QStringLiteral("the first argument must name a network and a subsystem")};
        // The search is limited to the system of the resolved path, so a template imported into
        // another network does not count.
        auto t = d.model->findTemplate(r.systemId, o.positional[2]);
        // The command line is well formed here and only the item is missing, so this raises an LNS
        // error and not a usage error. The code below relies on raiseLns not returning, since it
        // uses the template without another test.
        if (!t)
            raiseLns(LnsErr::ItemNotFound, QStringLiteral("There is no device template named '%1'.").arg(o.positional[2]));
        d.model->addDevice(r.subsystemId, o.positional[1], t->id);
        if (o.json())
            printJson(ctx, QJsonObject{{"device", o.positional[1]}, {"template", t->name}});
        else
            ctx.out << "device \"" << o.positional[1] << "\" added\n";
        return 0;
    });
}
NETTOOL_COMMAND("device-add", kAddUsage, "add a device of a template to a subsystem", deviceAdd);

const char *kReachUsage = "device-reachable [--db PATH] NETWORK/SUBSYSTEM/DEVICE yes|no";
int deviceReachable(CommandContext &ctx)
{
    return guarded(ctx, kReachUsage, [&] {
        Options o = parse(ctx.args, {}, 2, 2);
        const QString &v = o.positional[1];
        // The comparison is exact, so "Yes" or "1" is refused. After this check anything other
        // than "yes" can only be "no", which lets the call below use a single comparison.
        if (v != QLatin1String("yes") && v != QLatin1String("no"))
            throw UsageError{QStringLiteral("say yes or no")};
        Db d = open(o);
        Resolved r = resolve(*d.model, o.positional[0], ItemKind::None);
        // A path that ends at a network or subsystem resolves without error but leaves the device
        // id 0.
        if (!r.deviceId)
            throw UsageError{QStringLiteral("the path must name a device")};
        // The path goes along as typed, next to the id that was resolved from it.
        d.model->setDeviceReachable(r.deviceId, v == QLatin1String("yes"), o.positional[0]);
        return 0;
    });
}
NETTOOL_COMMAND("device-reachable", kReachUsage, "make a device reachable or not", deviceReachable);

} // namespace
