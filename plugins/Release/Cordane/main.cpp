#include "CordaneDevice.h"
#include "CordaneSettings.h"

#include "PlugInProgram.h"

#include <memory>

// The eight-channel light controller's configuration plug-in: the framework runs the process; the
// device code supplies the settings and the dialog's hooks.
int main(int argc, char **argv)
{
    return qor::framework::runPlugInProgram(argc, argv, cordane::cordaneSettings(),
                                            std::make_shared<cordane::CordaneDevice>());
}
