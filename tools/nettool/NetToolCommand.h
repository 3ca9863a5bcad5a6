#pragma once
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <map>

// The network tool's sub-commands. Each command lives in its own source file and registers itself
// with NETTOOL_COMMAND; main() dispatches on the first argument.
namespace nettool {

struct CommandContext {
    QStringList args;   // the arguments after the command's name
    QTextStream &out;   // normal output
    QTextStream &err;   // error messages
};

struct Command {
    QString usage;   // "db-create PATH" — shown by "help"
    QString summary; // one line
    std::function<int(CommandContext &)> run; // exit code
};

std::map<QString, Command> &commands();

struct Registration {
    Registration(const char *name, Command c) { commands()[QString::fromLatin1(name)] = std::move(c); }
};

} // namespace nettool

#define NETTOOL_CONCAT2(a, b) a##b
#define NETTOOL_CONCAT(a, b) NETTOOL_CONCAT2(a, b)
#define NETTOOL_COMMAND(name, usage, summary, fn)                                                   \
    static ::nettool::Registration NETTOOL_CONCAT(nettoolCommand_, __LINE__)(name, ::nettool::Command{usage, summary, fn})
