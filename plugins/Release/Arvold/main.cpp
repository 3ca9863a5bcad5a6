#include "ArvoldDevice.h"
#include "ArvoldSettings.h"

#include "PlugInProgram.h"

#include <QtGlobal>
#include <memory>

// The light controller's configuration plug-in: the framework runs the process; the device code
// supplies the settings and the dialog's hooks.
int main(int argc, char **argv)
{
    return qor::framework::runPlugInProgram(argc, argv, arvold::arvoldSettings(),
                                            std::make_shared<arvold::ArvoldDevice>());
}
