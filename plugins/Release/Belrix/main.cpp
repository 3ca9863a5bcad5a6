#include "BelrixDevice.h"
#include "BelrixSettings.h"

#include "PlugInProgram.h"

#include <memory>

// The temperature sensor's configuration plug-in: the framework runs the process; the device code
// supplies the settings and the dialog's hooks.
int main(int argc, char **argv)
{
    return qor::framework::runPlugInProgram(argc, argv, belrix::belrixSettings(),
                                            std::make_shared<belrix::BelrixDevice>());
}
