#include "GorvathDevice.h"
#include "GorvathSettings.h"

#include "PlugInProgram.h"

#include <memory>

// The push button's configuration plug-in: the framework runs the process; the device code
// supplies the settings and the dialog's hooks.
int main(int argc, char **argv)
{
    return qor::framework::runPlugInProgram(argc, argv, gorvath::gorvathSettings(),
                                            std::make_shared<gorvath::GorvathDevice>());
}
