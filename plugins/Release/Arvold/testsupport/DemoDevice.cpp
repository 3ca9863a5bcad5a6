#include "DemoDevice.h"

#include "ArvoldDevice.h"
#include "ArvoldSettings.h"
#include "CpMirror.h"
#include "CpSet.h"

namespace arvoldsupport {

namespace {
// The tests' device: the demo device's template and block, under the names the tests use, with
// the template's values.
plugintest::DeviceDescription testDevice(const QString &xifPath)
{
    return plugintest::unitTestDevice(demoDevice(), xifPath, QStringLiteral("Controller"));
}
} // namespace

plugintest::DeviceDescription demoDevice()
{
    return plugintest::readDeviceDescription(QStringLiteral(ARVOLD_DEMO_DEVICE));
}

DemoNetwork createDemoNetwork(const QString &path, const QString &xifPath)
{
    return plugintest::createDemoNetwork(path, {testDevice(xifPath)}, QStringLiteral("Sys"));
}

bool openDemoSession(const QString &iniPath)
{
    arvold::CpMirrorVar() = {};
    return plugintest::openDemoSession(arvold::arvoldSettings(), iniPath, testDevice({}));
}

void prepareDialog()
{
    plugintest::prepareDialog(std::make_shared<arvold::ArvoldDevice>());
}

void closeDemoSession()
{
    plugintest::closeDemoSession(arvold::releaseCps);
}

} // namespace arvoldsupport
