// "plugins": the plug-ins registered in the registry stand-in, as a network tool finds them.
#include "NetToolCommand.h"
#include "automation/VbError.h"
#include "system/Registry.h"

namespace nettool {
namespace {

const QString pluginsKey = QStringLiteral("SOFTWARE\\LonWorks\\LCA\\Plug-Ins");

// A value that is missing and one that is not a string both come back as empty text, so an
// incomplete registration still gets its row in the table, with blank cells.
QString stringValue(const qor::sys::RegKey &key, const QString &name)
{
    const qor::sys::RegValue *v = key.value(name);
    return v && v->isString ? v->data : QString();
}

int cmdPlugins(CommandContext &ctx)
{
    if (!ctx.args.isEmpty()) {
        ctx.err << "usage: qor-nettool plugins\n";
        return 2;
    }
    // The registry is opened and read inside the try, so a VbError from either ends in a message
    // and exit code 1.
    try {
        const qor::sys::Registry registry;
        const auto tree = registry.readTree(pluginsKey);
        // The key may be absent or present without entries. Both mean that there are no plug-ins,
        // which is not an error, so the exit code is 0. The file path tells the user which
        // registry was read.
        if (!tree || tree->children.empty()) {
            ctx.out << "no plug-ins registered in " << registry.filePath() << '\n';
            return 0;
        }
        const QStringList header{"PLUG-IN", "CLASS IDENTITY", "NAME", "VERSION"};
        std::vector<QStringList> rows;
        for (const auto &plugin : tree->children)
            rows.push_back({plugin.name, stringValue(plugin, QString()), stringValue(plugin, QStringLiteral("Name")),
                            stringValue(plugin, QStringLiteral("Version"))});
        // Each column is as wide as its longest cell, with the header as the minimum. The loop
        // indexes every row by the header's columns, so a new column must be added to the header
        // and to the rows together.
        std::vector<qsizetype> widths(header.size());
        for (qsizetype c = 0; c < header.size(); ++c) {
            widths[c] = header[c].size();
            for (const auto &row : rows)
                widths[c] = std::max(widths[c], row[c].size());
        }
        auto print = [&](const QStringList &cells) {
            QString line;
            // Every cell but the last is padded to its column width plus two blanks: with a width
            // of 7, "PLUG-IN" takes 9 places. The last cell stays unpadded, so lines do not end in
            // blanks.
            for (qsizetype c = 0; c < cells.size(); ++c)
                line += c + 1 < cells.size() ? cells[c].leftJustified(widths[c] + 2) : cells[c];
            ctx.out << line << '\n';
        };
        print(header);
        for (const auto &row : rows)
            print(row);
        return 0;
    } catch (const qor::VbError &e) {
        ctx.err << "error " << e.number() << ": " << e.description() << '\n';
        return 1;
    }
}

} // namespace

NETTOOL_COMMAND("plugins", "plugins", "list the plug-ins registered in the registry (class identity, name, version)", cmdPlugins);

} // namespace nettool
