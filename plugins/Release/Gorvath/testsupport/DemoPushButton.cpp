#include "DemoPushButton.h"

#include "CpMirror.h"
#include "CpTransfer.h"
#include "GorvathDevice.h"
#include "GorvathSettings.h"

#include "DialogFlags.h"

namespace gorvathsupport {

using namespace qor;
using namespace qor::framework;

namespace {
plugintest::DeviceDescription testDevice(const QString &xifPath)
{
    plugintest::DeviceDescription d = demoDevice();
    d.xif = xifPath;
    d.cps.clear();
    return d;
}
} // namespace

plugintest::DeviceDescription demoDevice()
{
    return plugintest::readDeviceDescription(QStringLiteral(GORVATH_DEMO_DEVICE));
}

plugintest::DemoNetwork createDemoPushButton(const QString &path, const QString &xifPath)
{
    return plugintest::createDemoNetwork(path, {testDevice(xifPath)});
}

bool openPushButtonSession(const QString &iniPath)
{
    gorvath::CpMirrorVar() = {};
    gorvath::gButtonRow() = {};
    gOnLine = gDisplayBusy = gFillingControls = VbFalse;
    if (!plugintest::openDemoSession(gorvath::gorvathSettings(), iniPath, testDevice({})))
        return false;
    plugintest::prepareDialog(std::make_shared<gorvath::GorvathDevice>());
    return true;
}

void closePushButtonSession()
{
    plugintest::closeDemoSession(gorvath::releaseCps);
    gorvath::gButtonRow() = {};
}

} // namespace gorvathsupport
