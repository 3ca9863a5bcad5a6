#include "HemlarDevice.h"
#include "HemlarSettings.h"

#include "PlugInProgram.h"

#include <memory>

// The occupancy sensor's configuration plug-in: the framework runs the process; the device code
// supplies the settings and the dialog's hooks.
int main(int argc, char **argv)
{
    return qor::framework::runPlugInProgram(argc, argv, hemlar::hemlarSettings(), std::make_shared<hemlar::HemlarDevice>());
}
