/*
 * Describes the plug-in under test for the shared demo harness: settings, a device built from the
 * program's own XIF file, its INI path, and callbacks that reset global state and supply the
 * device hooks.
 */
#include "ArvoldFixture.h"

#include "ArvoldDevice.h"
#include "ArvoldSettings.h"

namespace arvoldtest {

plugintest::DemoPlugIn arvoldUnderTest()
{
    plugintest::DemoPlugIn p;
    p.settings = arvoldSettings();
    p.device = plugintest::unitTestDevice(arvoldsupport::demoDevice(), QStringLiteral(ARVOLD_SOURCE_DIR "/Arvold.xif"),
                                          QStringLiteral("Controller"));
    p.iniPath = QStringLiteral(ARVOLD_SOURCE_DIR "/Arvold.ini");
    p.clearRecord = [] { CpMirrorVar() = {}; };
    p.releaseCps = releaseCps;
    p.hooks = [] { return std::make_shared<ArvoldDevice>(); };
    return p;
}

} // namespace arvoldtest
