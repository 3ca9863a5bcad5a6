// The test plug-in as a program of its own: the framework with the test device, served on the
// bus like every plug-in program, for the tests that drive it from another process.
#include "TestDevice.h"
#include "TestPlugInSettings.h"

#include "PlugInProgram.h"

#include <memory>

int main(int argc, char **argv)
{
    return qor::framework::runPlugInProgram(argc, argv, fwtest::testPlugInSettings(), std::make_shared<fwtest::TestDevice>());
}
