#include "ArvoldDevice.h"
#include "ArvoldSettings.h"
#include "CpSet.h"

#include "DeviceHooks.h"
#include "PlugInProgram.h"

#include <QtGlobal>
#include <memory>

// The light controller's configuration plug-in: the framework runs the process; the device code
// supplies the settings, the dialog's hooks and the release of its CP objects.
int main(int argc, char **argv)
{
    qor::framework::installDeviceHooks({&arvold::releaseCps});
    return qor::framework::runPlugInProgram(argc, argv, arvold::arvoldSettings(),
                                            std::make_shared<arvold::ArvoldDevice>());
}
