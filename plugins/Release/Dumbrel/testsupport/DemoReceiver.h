#pragma once
#include "DemoNetwork.h"
#include "DeviceDescription.h"

#include <QString>

// Dumbrel on a demo infrared receiver, in-process, for its tests: the network "Demo" with
// subsystem "Floor" and the receiver "Receiver" of the template imported from Dumbrel's XIF file
// (with the template's values), and a session opened on the first channel as the command handling
// opens it, with Dumbrel's device hooks.
namespace dumbrelsupport {

// The demo network's receiver (demo/device.conf).
plugintest::DeviceDescription demoDevice();

plugintest::DemoNetwork createDemoReceiver(const QString &path, const QString &xifPath);
// False when the chain could not be opened.
bool openReceiverSession(const QString &iniPath);
void closeReceiverSession();

} // namespace dumbrelsupport
