#include "EsquorDevice.h"
#include "EsquorSettings.h"

#include "PlugInProgram.h"

#include <memory>

// The light sensor's configuration plug-in: the framework runs the process with the program's own
// start-up procedures; the device code supplies the settings and the dialog's hooks.
int main(int argc, char **argv)
{
    return qor::framework::runPlugInProgram(argc, argv, esquor::esquorSettings(), std::make_shared<esquor::EsquorDevice>());
}
