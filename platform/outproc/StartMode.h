#pragma once
#include "runtime/App.h"

#include <QStringList>

namespace qor::outproc {

// The start mode from the command line: "-Embedding" or "/Automation" (either prefix, any case)
// mean automation, as does an environment that says the bus activated the program
// (DBUS_STARTER_BUS_TYPE); anything else is a start by hand. The first argument is the program
// itself and is not examined.
StartMode startModeFromArguments(const QStringList &arguments);

// The process's own start mode (QCoreApplication::arguments() and the environment), also stored
// as App::startMode() so that the program reads it there.
StartMode detectStartMode();

} // namespace qor::outproc
