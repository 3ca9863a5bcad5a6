// The test plug-in of the second revision as a program of its own: the second revision's start-up,
// and a device that reads, writes and monitors through the second revision's CP and NV access.
#include "Rev2TestDevice.h"
#include "SecondRevisionShell.h"
#include "TestPlugInSettings.h"

#include "PlugInProgram.h"

#include <memory>

namespace {
qor::framework::PlugInSettings rev2PlugInSettings()
{
    using namespace qor::framework;
    PlugInSettings s = fwtest::testPlugInSettings();
    s.projectName = QStringLiteral("QorTestPlugInRev2");
    s.programName = QStringLiteral("QorTestPlugInRev2");
    s.majorVersion = 2;
    s.minorVersion = 13;
    s.build = 7;
    s.startUp = StartUpRevision::Second;
    s.splash = SplashLayout::secondRevision(4440, 1530);
    s.shell = fwtest::secondRevisionShell(s.shell);
    return s;
}
} // namespace

int main(int argc, char **argv)
{
    return qor::framework::runPlugInProgram(argc, argv, rev2PlugInSettings(), std::make_shared<fwtest::Rev2TestDevice>());
}
