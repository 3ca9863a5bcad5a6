#pragma once
#include "PlugInSettings.h"

#include <memory>

namespace qor::framework {

class MainDialogHooks;

// The whole life of a plug-in process, called from the program's main(): installs the program's
// settings and device hooks, runs Main, and when started for a host ("-Embedding", "/Automation"
// or by the bus) serves the class Application on the session bus until the host has released its
// objects and no window of the program is open. Returns the process's exit code; a start-up that
// fails before the error manager can report it is written to the standard error output.
int runPlugInProgram(int argc, char **argv, PlugInSettings settings, std::shared_ptr<MainDialogHooks> hooks);

} // namespace qor::framework
