#pragma once
#include <QString>
#include <cstdint>
#include <memory>

namespace qor::lns {
class NetworkDb;
class NetworkModel;
} // namespace qor::lns

// Belrix on a demo temperature sensor, in-process, for its tests: the network "Demo" with
// subsystem "Floor" and the sensor "Sensor" of the template imported from Belrix's XIF file, and a
// session opened on the sensor's block as the command handling opens it.
namespace belrixsupport {

struct DemoSensor {
    std::shared_ptr<qor::lns::NetworkDb> db;
    std::shared_ptr<qor::lns::NetworkModel> model;
    int64_t deviceId = 0;
};

// Creates the database at `path` (and makes it the session's database).
DemoSensor createDemoSensor(const QString &path, const QString &xifPath);

// Belrix's settings, every library the dialog uses, the object server of frmLNS, the chain opened
// down to the sensor's block and Belrix's device hooks. False when the chain could not be opened.
bool openSensorSession(const QString &iniPath);

// Ends what openSensorSession set up (without the dialog).
void closeSensorSession();

} // namespace belrixsupport
