#include "DemoSensor.h"

#include "BelrixDevice.h"
#include "BelrixSettings.h"
#include "CpMirror.h"
#include "CpTransfer.h"

#include "DialogFlags.h"

namespace belrixsupport {

using namespace qor;
using namespace qor::framework;

namespace {
plugintest::DeviceDescription testDevice(const QString &xifPath)
{
    return plugintest::unitTestDevice(demoDevice(), xifPath, QStringLiteral("Sensor"));
}
} // namespace

plugintest::DeviceDescription demoDevice()
{
    return plugintest::readDeviceDescription(QStringLiteral(BELRIX_DEMO_DEVICE));
}

plugintest::DemoNetwork createDemoSensor(const QString &path, const QString &xifPath)
{
    return plugintest::createDemoNetwork(path, {testDevice(xifPath)}, QStringLiteral("Sys"));
}

bool openSensorSession(const QString &iniPath)
{
    belrix::CpMirrorVar() = {};
    gOnLine = gDisplayBusy = gFillingControls = VbFalse;
    if (!plugintest::openDemoSession(belrix::belrixSettings(), iniPath, testDevice({})))
        return false;
    plugintest::prepareDialog(std::make_shared<belrix::BelrixDevice>());
    return true;
}

void closeSensorSession() { plugintest::closeDemoSession(belrix::releaseCps); }

} // namespace belrixsupport
