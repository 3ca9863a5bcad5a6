#include "DemoReceiver.h"

#include "CpMirror.h"
#include "CpTransfer.h"
#include "DumbrelDevice.h"
#include "DumbrelSettings.h"
#include "LiveCommands.h"

#include "DialogFlags.h"

namespace dumbrelsupport {

using namespace qor;
using namespace qor::framework;

namespace {
plugintest::DeviceDescription testDevice(const QString &xifPath)
{
    plugintest::DeviceDescription d = demoDevice();
    d.xif = xifPath;
    d.subsystem = QStringLiteral("Floor");
    d.device = QStringLiteral("Receiver");
    d.cps.clear();
    return d;
}
} // namespace

plugintest::DeviceDescription demoDevice()
{
    return plugintest::readDeviceDescription(QStringLiteral(DUMBREL_DEMO_DEVICE));
}

plugintest::DemoNetwork createDemoReceiver(const QString &path, const QString &xifPath)
{
    return plugintest::createDemoNetwork(path, {testDevice(xifPath)}, QStringLiteral("Sys"));
}

bool openReceiverSession(const QString &iniPath)
{
    dumbrel::CpMirrorVar() = {};
    gOnLine = gDisplayBusy = gFillingControls = VbFalse;
    if (!plugintest::openDemoSession(dumbrel::dumbrelSettings(), iniPath, testDevice({})))
        return false;
    plugintest::prepareDialog(std::make_shared<dumbrel::DumbrelDevice>());
    return true;
}

void closeReceiverSession()
{
    plugintest::closeDemoSession([] {
        dumbrel::releaseCps();
        dumbrel::gChannelRow() = {};
    });
}

} // namespace dumbrelsupport
