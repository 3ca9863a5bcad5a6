// Value commands: read and write CP values, read NV values and send NV updates as a device would.
#include "DbSupport.h"

#include "lns/RawFormat.h"

#include <QJsonObject>

using namespace qor::lns;
using namespace nettool;
using namespace nettool::db;

namespace {

// Without --format the result is RAW. The names are matched exactly, so "raw" is refused, and
// formatOf is only asked about the two names checked here. The commands call this before opening
// the database.
ValueFormat formatOption(const Options &o)
{
    QString f = o.value(QStringLiteral("--format"), QStringLiteral("RAW"));
    if (f != QLatin1String("RAW") && f != QLatin1String("RAW_HEX"))
        throw UsageError{QStringLiteral("the format must be RAW or RAW_HEX")};
    return formatOf(f);
}

// Value texts on the command line use blanks where the format has TABs ("1 44" for "1\t44").
QString fromCommandLine(const QString &text, ValueFormat f)
{
    QString t = text;
    t.replace(' ', '\t');
    // In RAW, blanks typed at either end would turn into extra TABs, so they are cut: " 1 44 "
    // becomes "1\t44". For RAW_HEX the ends are left as they are.
    return f == ValueFormat::RawHex ? t : t.trimmed();
}

// The JSON form keeps the TABs of the format and adds the bytes as plain hex whatever --format
// says. The bytes 1 and 44 give the hex text "012c". The text form is for reading and shows
// blanks.
void show(CommandContext &ctx, const Options &o, const QString &path, const QByteArray &raw, ValueFormat f)
{
    QString text = formatValue(raw, f);
    if (o.json())
        printJson(ctx, QJsonObject{{"path", path}, {"value", text}, {"hex", QString::fromLatin1(raw.toHex())}});
    else
        ctx.out << text.replace('\t', ' ').trimmed() << '\n';
}

// Shows the raw value of the CP or NV the path names; anything else is a usage error.
int showItem(CommandContext &ctx, const char *usage, ItemKind kind)
{
    // The kind selects what resolve looks for, which pointer is tested and which error text is
    // used, so cp-get and nv-get differ only in the kind and usage text they pass.
    return guarded(ctx, usage, [&] {
        Options o = parse(ctx.args, {QStringLiteral("--format")}, 1, 1);
        ValueFormat f = formatOption(o);
        Db d = open(o);
        Resolved r = resolve(*d.model, o.positional[0], kind);
        // A path that ends higher up, at a device for example, resolves without naming an item.
        // This test has to come before the value is read through the pointer below.
        if (kind == ItemKind::Cp ? !r.cp : !r.nv)
            throw UsageError{kind == ItemKind::Cp ? QStringLiteral("the path must name a configuration property")
                                                  : QStringLiteral("the path must name a network variable")};
        show(ctx, o, o.positional[0], kind == ItemKind::Cp ? r.cp->raw : r.nv->raw, f);
        return 0;
    });
}

const char *kCpGetUsage = "cp-get [--db PATH] [--json] [--format RAW|RAW_HEX] NET/SUB/DEV/OBJECT/CP";
int cpGet(CommandContext &ctx) { return showItem(ctx, kCpGetUsage, ItemKind::Cp); }
NETTOOL_COMMAND("cp-get", kCpGetUsage, "show a CP's raw value", cpGet);

const char *kCpSetUsage = "cp-set [--db PATH] [--format RAW|RAW_HEX] NET/SUB/DEV/OBJECT/CP \"B1 B2 ...\"";
int cpSet(CommandContext &ctx)
{
    return guarded(ctx, kCpSetUsage, [&] {
        Options o = parse(ctx.args, {QStringLiteral("--format")}, 2, 2);
        ValueFormat f = formatOption(o);
        Db d = open(o);
        Resolved r = resolve(*d.model, o.positional[0], ItemKind::Cp);
        if (!r.cp)
            throw UsageError{QStringLiteral("the path must name a configuration property")};
        // The expected length is that of the whole array: a CP of size 2 with 4 elements takes 8
        // bytes. The item must be resolved first because the length comes from it. parseValue runs
        // before the write, so a text it rejects leaves the CP unchanged.
        QByteArray raw = parseValue(fromCommandLine(o.positional[1], f), f, r.cp->size * r.cp->elements);
        d.model->setCpRaw(r.cp->id, raw, o.positional[0], QStringLiteral("cp-set"));
        return 0;
    });
}
NETTOOL_COMMAND("cp-set", kCpSetUsage, "change a CP's raw value (the whole array for an array CP)", cpSet);

const char *kNvGetUsage = "nv-get [--db PATH] [--json] [--format RAW|RAW_HEX] NET/SUB/DEV/OBJECT/NV";
int nvGet(CommandContext &ctx) { return showItem(ctx, kNvGetUsage, ItemKind::Nv); }
NETTOOL_COMMAND("nv-get", kNvGetUsage, "show an NV's raw value", nvGet);

const char *kNvSetUsage = "nv-set [--db PATH] [--format RAW|RAW_HEX] NET/SUB/DEV/OBJECT/NV \"B1 B2 ...\"";
int nvSet(CommandContext &ctx)
{
    return guarded(ctx, kNvSetUsage, [&] {
        Options o = parse(ctx.args, {QStringLiteral("--format")}, 2, 2);
        ValueFormat f = formatOption(o);
        Db d = open(o);
        Resolved r = resolve(*d.model, o.positional[0], ItemKind::Nv);
        if (!r.nv)
            throw UsageError{QStringLiteral("the path must name a network variable")};
        // The length is the size of the NV alone, as there is no element count to multiply by. The
        // path is passed on with the id.
        d.model->setNvRaw(r.nv->id, parseValue(fromCommandLine(o.positional[1], f), f, r.nv->size), o.positional[0]);
        return 0;
    });
}
NETTOOL_COMMAND("nv-set", kNvSetUsage, "send an NV update as the device would; monitoring clients see it", nvSet);

const char *kNvTagUsage = "nv-tag [--db PATH] NET/SUB/DEV/OBJECT/NV [1..32767]";
int nvTag(CommandContext &ctx)
{
    return guarded(ctx, kNvTagUsage, [&] {
        // The number of arguments chooses the action: the path alone shows the tag number, and a
        // second argument sets it.
        Options o = parse(ctx.args, {}, 1, 2);
        Db d = open(o);
        Resolved r = resolve(*d.model, o.positional[0], ItemKind::Nv);
        if (!r.nv)
            throw UsageError{QStringLiteral("the path must name a network variable")};
        // Showing ends here, before the second argument is touched, and writes nothing to the
        // database.
        if (o.positional.size() == 1) {
            ctx.out << r.nv->tagHint << '\n';
            return 0;
        }
        bool number = false;
        // toInt accepts whole numbers only, so "8.0" and empty text are refused as well as words.
        const int tag = o.positional[1].toInt(&number);
        if (!number)
            throw UsageError{QStringLiteral("the tag number must be a whole number")};
        d.model->setNvTagHint(r.nv->id, tag);
        return 0;
    });
}
NETTOOL_COMMAND("nv-tag", kNvTagUsage, "show or set the tag number an NV hands out (its member 8)", nvTag);

} // namespace
