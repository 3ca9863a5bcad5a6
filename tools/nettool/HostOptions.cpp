/*
 * Turns the arguments of a host command into a HostOptions and typed values into Variants. Parsing
 * goes from left to right and stops at the first error, so the result may be partly filled when
 * false is returned.
 */
#include "HostOptions.h"

namespace nettool {

bool parseHostOptions(CommandContext &ctx, const QStringList &allowed, HostOptions &out)
{
    const QStringList &a = ctx.args;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString &arg = a[i];
        // A lone "--" counts as a positional argument and does not end the options; so does a word
        // with a single dash.
        if (!arg.startsWith(QLatin1String("--")) || arg == QLatin1String("--")) {
            out.positional << arg;
            continue;
        }
        if (!allowed.contains(arg)) {
            ctx.err << "qor-nettool: unknown option " << arg << '\n';
            return false;
        }
        if (arg == QLatin1String("--remote")) {
            out.remote = true;
            continue;
        }
        if (arg == QLatin1String("--keep")) {
            out.keep = true;
            continue;
        }
        if (i + 1 >= a.size()) {
            ctx.err << "qor-nettool: " << arg << " needs a value\n";
            return false;
        }
        // Taken unchecked, even if it starts with "--".
        const QString value = a[++i];
        if (arg == QLatin1String("--interface")) {
            out.interfaceName = value;
        } else if (arg == QLatin1String("--program")) {
            out.program = value;
        } else if (arg == QLatin1String("--object")) {
            out.object = value;
        } else if (arg == QLatin1String("--set")) {
            const qsizetype eq = value.indexOf(u'=');
            // Refuses a missing "=" (-1) and an empty name (0). Only the first "=" cuts: "A=b=c"
            // sets A to "b=c".
            if (eq <= 0) {
                ctx.err << "qor-nettool: --set takes PROPERTY=VALUE, not \"" << value << "\"\n";
                return false;
            }
            out.sets.emplace_back(value.left(eq), value.mid(eq + 1));
        }
    }
    return true;
}

qor::Variant parseValue(const QString &text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return qor::VbTrue;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return qor::VbFalse;
    bool ok = false;
    const int n = text.toInt(&ok);
    // Numbers beyond 32 bits and fractions fail here and stay text, such as "3000000000" or "1.5".
    if (ok)
        return qor::Variant(int32_t(n));
    return qor::Variant(text);
}

} // namespace nettool
