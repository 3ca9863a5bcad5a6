#pragma once
#include "DemoNetwork.h"
#include "DeviceDescription.h"

#include <QString>

// Belrix on a demo temperature sensor, in-process, for its tests: the network "Demo" with
// subsystem "Floor" and the sensor "Sensor" of the template imported from Belrix's XIF file (with
// the template's values), and a session opened on the sensor's block as the command handling
// opens it, with Belrix's device hooks.
namespace belrixsupport {

// The demo network's sensor (demo/device.conf).
plugintest::DeviceDescription demoDevice();

plugintest::DemoNetwork createDemoSensor(const QString &path, const QString &xifPath);
// False when the chain could not be opened.
bool openSensorSession(const QString &iniPath);
void closeSensorSession();

} // namespace belrixsupport
