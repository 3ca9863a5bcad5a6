/*
 * Assembles the demo device, program settings and cleanup callbacks that both test fixtures hand
 * to their base classes.
 */
#include "CordaneFixture.h"

#include "CordaneSettings.h"

namespace cordanetest {

plugintest::DemoPlugIn cordaneUnderTest()
{
    plugintest::DemoPlugIn p;
    p.settings = cordaneSettings();
    p.device = plugintest::readDeviceDescription(QStringLiteral(CORDANE_SOURCE_DIR "/demo/device.conf"));
    p.device.xif = QStringLiteral(CORDANE_SOURCE_DIR "/Cordane.xif");
    // Without the values from device.conf the device starts with the template's, which the
    // expected numbers rely on.
    p.device.cps.clear();
    p.iniPath = QStringLiteral(CORDANE_SOURCE_DIR "/Cordane.ini");
    p.clearRecord = [] { CpMirrorVar() = {}; };
    p.releaseCps = [] { releaseCpSet(cpSetTransfer()); };
    p.hooks = [] { return std::make_shared<CordaneDevice>(); };
    return p;
}

} // namespace cordanetest
