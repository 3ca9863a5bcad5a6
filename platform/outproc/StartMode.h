#pragma once
#include <QStringList>

namespace qor::outproc {

// How the program was started: by the automation runtime to serve its class to a host, or by hand.
enum class StartMode { ByHand, Automation };

// The start mode from the command line: "-Embedding" or "/Automation" (either prefix, any case)
// mean automation, as does an environment that says the bus activated the program
// (DBUS_STARTER_BUS_TYPE). The first argument is the program itself and is not examined.
StartMode startModeFromArguments(const QStringList &arguments);

// The process's own start mode (QCoreApplication::arguments() and the environment).
StartMode currentStartMode();

} // namespace qor::outproc
