#include "FennickDevice.h"
#include "FennickSettings.h"

#include "PlugInProgram.h"

#include <memory>

// The network node's configuration plug-in: the framework runs the process; the device code
// supplies the settings and the dialog's hooks.
int main(int argc, char **argv)
{
    return qor::framework::runPlugInProgram(argc, argv, fennick::fennickSettings(),
                                            std::make_shared<fennick::FennickDevice>());
}
