#include "DemoOccupancySensor.h"

#include "CpMirror.h"
#include "CpTransfer.h"
#include "HemlarDevice.h"
#include "HemlarSettings.h"

#include "DialogFlags.h"

namespace hemlarsupport {

using namespace qor;
using namespace qor::framework;

namespace {
// The demo sensor with the template's own values, under the test network's names.
plugintest::DeviceDescription sensorOf(const QString &xifPath)
{
    plugintest::DeviceDescription d = demoDevice();
    d.xif = xifPath;
    d.subsystem = QStringLiteral("Floor");
    d.device = QStringLiteral("Sensor");
    d.cps.clear();
    return d;
}
} // namespace

plugintest::DeviceDescription demoDevice() { return plugintest::readDeviceDescription(QStringLiteral(HEMLAR_DEMO_DEVICE)); }

plugintest::DemoNetwork createDemoOccupancySensor(const QString &path, const QString &xifPath)
{
    return plugintest::createDemoNetwork(path, {sensorOf(xifPath)}, QStringLiteral("Sys"));
}

bool openOccupancySession(const QString &iniPath)
{
    hemlar::CpMirrorVar() = {};
    gFillingControls = VbFalse;
    if (!plugintest::openDemoSession(hemlar::hemlarSettings(), iniPath, sensorOf({})))
        return false;
    plugintest::prepareDialog(std::make_shared<hemlar::HemlarDevice>());
    return true;
}

void closeOccupancySession() { plugintest::closeDemoSession(hemlar::releaseCps); }

} // namespace hemlarsupport
