// The test plug-in as a program of its own: the framework with the test device, served on the
// bus like every plug-in program, for the tests that drive it from another process.
#include "TestDevice.h"

#include "PlugInProgram.h"

#include <memory>

namespace {
qor::framework::PlugInSettings testPlugInSettings()
{
    qor::framework::PlugInSettings s;
    s.projectName = QStringLiteral("QorTestPlugIn");
    s.programName = QStringLiteral("QorTestPlugIn");
    s.productName = QStringLiteral("Test Controller");
    s.majorVersion = 1;
    s.minorVersion = 2;
    s.build = 1005;
    s.headerName = QStringLiteral("Qor Test PlugIn");
    s.resourceRoot = QStringLiteral(QOR_TEST_PLUGIN_RESOURCES);
    s.helpFile = QStringLiteral("QorTestPlugIn.html");
    s.shell.dialogWidth = 4500;
    s.shell.pageTags = {QStringLiteral("1000/1001"), QStringLiteral("1002/1003"), QStringLiteral("1004/1005")};
    s.manufacturerId = QStringLiteral("80:00:0C");
    return s;
}
} // namespace

int main(int argc, char **argv)
{
    return qor::framework::runPlugInProgram(argc, argv, testPlugInSettings(), std::make_shared<fwtest::TestDevice>());
}
