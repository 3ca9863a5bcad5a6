#include "DumbrelDevice.h"
#include "DumbrelSettings.h"

#include "PlugInProgram.h"

#include <memory>

// The infrared receiver's configuration plug-in: the framework runs the process; the device code
// supplies the settings and the dialog's hooks.
int main(int argc, char **argv)
{
    return qor::framework::runPlugInProgram(argc, argv, dumbrel::dumbrelSettings(),
                                            std::make_shared<dumbrel::DumbrelDevice>());
}
