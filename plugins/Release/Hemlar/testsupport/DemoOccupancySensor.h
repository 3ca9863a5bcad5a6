#pragma once
#include "DemoNetwork.h"
#include "DeviceDescription.h"

#include <QString>

// Hemlar on a demo occupancy sensor, in-process, for its tests: the network "Demo" with subsystem
// "Floor" and the sensor "Sensor" of the template imported from Hemlar's XIF file (with the
// template's values), and a session opened on the sensor's occupancy object as the command
// handling opens it, with Hemlar's device hooks.
namespace hemlarsupport {

// The demo network's occupancy sensor (demo/device.conf).
plugintest::DeviceDescription demoDevice();

plugintest::DemoNetwork createDemoOccupancySensor(const QString &path, const QString &xifPath);
// False when the chain could not be opened.
bool openOccupancySession(const QString &iniPath);
void closeOccupancySession();

} // namespace hemlarsupport
