/*
 * Bundles the plug-in's settings, demo device, INI path, clean-up and dialog hooks for the shared
 * dialog fixture, and brings up the offscreen application before that fixture's own set-up runs.
 */
#include "BelrixFixture.h"

#include "BelrixSettings.h"
#include "OffscreenApp.h"

#include "DialogFlags.h"

namespace belrixtest {

plugintest::DemoPlugIn belrixUnderTest()
{
    plugintest::DemoPlugIn p;
    p.settings = belrixSettings();
    p.device = plugintest::unitTestDevice(belrixsupport::demoDevice(), QStringLiteral(BELRIX_SOURCE_DIR "/Belrix.xif"),
                                          QStringLiteral("Sensor"));
    p.iniPath = QStringLiteral(BELRIX_SOURCE_DIR "/Belrix.ini");
    p.clearRecord = [] {
        // The record and the flags outlive a test, so the next one would start with their last
        // values.
        CpMirrorVar() = {};
        gOnLine = gDisplayBusy = gFillingControls = VbFalse;
    };
    p.releaseCps = releaseCps;
    p.hooks = [] { return std::make_shared<BelrixDevice>(); };
    return p;
}

void BelrixFixture::SetUp()
{
    offscreenApp();
    DemoDialogTest::SetUp();
}

} // namespace belrixtest
