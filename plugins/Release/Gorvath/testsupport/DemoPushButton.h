#pragma once
#include "DemoNetwork.h"
#include "DeviceDescription.h"

#include <QString>

// Gorvath on a demo push button, in-process, for its tests: the network "Demo" with the push
// button of demo/device.conf (template imported from `xifPath`, with the template's values), and a
// session opened on its first push-button block as the command handling opens it, with Gorvath's
// device hooks.
namespace gorvathsupport {

plugintest::DeviceDescription demoDevice();

plugintest::DemoNetwork createDemoPushButton(const QString &path, const QString &xifPath);
// False when the chain could not be opened.
bool openPushButtonSession(const QString &iniPath);
void closePushButtonSession();

} // namespace gorvathsupport
