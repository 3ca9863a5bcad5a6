/*
 * Prepares the plug-in for the shared demo tests: the settings, the device files, the reset of its
 * global state and a fresh HemlarDevice as hooks, plus access to raw CP values by name.
 */
#include "HemlarFixture.h"

#include "HemlarSettings.h"

#include "DialogFlags.h"

namespace hemlartest {

plugintest::DemoPlugIn hemlarUnderTest()
{
    plugintest::DemoPlugIn p;
    p.settings = hemlarSettings();
    p.device = plugintest::unitTestDevice(hemlarsupport::demoDevice(), QStringLiteral(HEMLAR_SOURCE_DIR "/Hemlar.xif"),
                                          QStringLiteral("Sensor"));
    p.iniPath = QStringLiteral(HEMLAR_SOURCE_DIR "/Hemlar.ini");
    p.clearRecord = [] {
        CpMirrorVar() = {};
        gFillingControls = VbFalse;
    };
    p.releaseCps = releaseCps;
    p.hooks = [] { return std::make_shared<HemlarDevice>(); };
    return p;
}

void HemlarFixture::setDeviceRaw(const QString &name, int32_t raw)
{
    // High byte first: 6060 becomes 23 and 172.
    const char bytes[] = {char((raw >> 8) & 0xFF), char(raw & 0xFF)};
    model->setCpRaw(deviceCp(name).id, QByteArray(bytes, 2), "test");
}

int32_t HemlarFixture::deviceRaw(const QString &name)
{
    const QByteArray raw = deviceCp(name).raw;
    // Two unsigned bytes cannot give a negative number, so -1 marks another size.
    return raw.size() == 2 ? (uint8_t(raw[0]) << 8) | uint8_t(raw[1]) : -1;
}

} // namespace hemlartest
