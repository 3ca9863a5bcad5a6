/*
 * Runs one command per process. The first argument is looked up in a map shared through one
 * accessor, and the remaining arguments go to the matching entry in a context that also carries
 * both output streams. The command's return value becomes the exit code; a missing or unknown
 * command gives 2, an escaped standard exception 1 and requested help 0.
 */
#include "NetToolCommand.h"

#include <QCoreApplication>
#include <cstdio>

namespace nettool {
std::map<QString, Command> &commands()
{
    // Constructed on the first call, so code that runs during static initialisation can already
    // use the map.
    static std::map<QString, Command> all;
    return all;
}
} // namespace nettool

namespace {
int usage(QTextStream &out)
{
    out << "usage: qor-nettool COMMAND [ARGUMENTS]\n\ncommands:\n";
    for (const auto &[name, c] : nettool::commands())
        out << "  " << c.usage.leftJustified(44) << ' ' << c.summary << '\n';
    return 2;
}
} // namespace

int main(int argc, char **argv)
{
    // A Qt application object exists for the event loop (monitoring, D-Bus); no window is shown.
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.front() == "help" || args.front() == "--help")
        return args.isEmpty() ? usage(err) : (usage(out), 0);
    auto it = nettool::commands().find(args.front());
    if (it == nettool::commands().end()) {
        err << "qor-nettool: unknown command \"" << args.front() << "\"\n";
        usage(err);
        return 2;
    }
    nettool::CommandContext ctx{args.mid(1), out, err};
    try {
        return it->second.run(ctx);
    } catch (const std::exception &e) {
        // Buffered normal output goes out first, so it precedes the error text on a shared
        // terminal.
        out.flush();
        err << "qor-nettool: " << e.what() << '\n';
        return 1;
    }
}
