// The test plug-in of the second revision as a program of its own: the second revision's start-up,
// and a device that reads, writes and monitors through the second revision's CP and NV access.
#include "Rev2TestDevice.h"

#include "PlugInProgram.h"

#include <memory>

namespace {
qor::framework::PlugInSettings testPlugInSettings()
{
    using namespace qor::framework;
    PlugInSettings s;
    s.projectName = QStringLiteral("QorTestPlugInRev2");
    s.programName = QStringLiteral("QorTestPlugInRev2");
    s.productName = QStringLiteral("Test Controller");
    s.majorVersion = 2;
    s.minorVersion = 13;
    s.build = 7;
    s.headerName = QStringLiteral("Qor Test PlugIn");
    s.resourceRoot = QStringLiteral(QOR_TEST_PLUGIN_RESOURCES);
    s.helpFile = QStringLiteral("QorTestPlugIn.html");
    s.startUp = StartUpRevision::Second;
    s.splash = SplashLayout::secondRevision(4440, 1530);
    s.shell = ShellLayout::secondRevision();
    s.shell.dialogWidth = 4500;
    s.shell.pageTags = {QStringLiteral("1000/1001"), QStringLiteral("1002/1003"), QStringLiteral("1004/1005")};
    s.manufacturerId = QStringLiteral("80:00:0C");
    return s;
}
} // namespace

int main(int argc, char **argv)
{
    return qor::framework::runPlugInProgram(argc, argv, testPlugInSettings(), std::make_shared<fwtest::Rev2TestDevice>());
}
