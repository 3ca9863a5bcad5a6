/*
 * Sets up a plug-in process from the demo device's description and derives its network and item
 * paths.
 */
#include "GorvathProcess.h"

namespace gorvathsupport {

GorvathProcess::GorvathProcess() : PlugInProcess(plugintest::readDeviceDescription(QStringLiteral(GORVATH_DEMO_DEVICE))) {}

QString GorvathProcess::createDemoNetwork() const { return createDemoNetwork({device()}); }

QString GorvathProcess::secondButtonItem(const QString &item) const
{
    // Works on a copy, so device() keeps its own block.
    plugintest::DeviceDescription second = device();
    second.block = QStringLiteral("PushButton2");
    return second.itemPath(item);
}

} // namespace gorvathsupport
