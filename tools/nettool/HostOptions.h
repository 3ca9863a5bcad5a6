#pragma once
#include "NetToolCommand.h"
#include "automation/Variant.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace nettool {

// The options of the commands that drive a plug-in program as its host.
struct HostOptions {
    QStringList positional;                           // the arguments that are not options
    bool remote = false;                              // --remote: Remote = True before the command
    QString interfaceName;                            // --interface NAME: NetworkInterfaceName
    std::vector<std::pair<QString, QString>> sets;    // --set PROP=VALUE, in order
    bool keep = false;                                // --keep: leave the object alive
    QString program;                                  // --program PATH: start the program by path
    QString object;                                   // --object PATH: use a kept object
};

// Parses the arguments; false (with a message on err) for an unknown option or a missing value.
// `allowed` lists the options the command takes, e.g. {"--program", "--object"}.
bool parseHostOptions(CommandContext &ctx, const QStringList &allowed, HostOptions &out);

// A value typed on the command line: True/False as Boolean, a whole number as Long, else text.
qor::Variant parseValue(const QString &text);

} // namespace nettool
