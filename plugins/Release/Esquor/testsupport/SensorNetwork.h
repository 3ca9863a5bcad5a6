#pragma once
#include "SensorCps.h"

#include "automation/Dispatch.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace qor::lns {
class NetworkDb;
class NetworkModel;
} // namespace qor::lns

// Esquor on demo light sensors, in-process, for its tests: a network database with the network
// "Demo", subsystem "Floor" and one light sensor of each of the program's three device templates,
// and a plug-in session opened on one sensor's light-sensor block.
namespace esquorsupport {

// The sensors, by the layout their template calls for.
inline constexpr const char *kSiteSensor = "Sensor";       // first template: site calibration
inline constexpr const char *kCompactSensor = "Compact";   // second template: compact
inline constexpr const char *kReflectionSensor = "Reflex"; // third template: conversion factor

struct SensorNetwork {
    std::unique_ptr<qor::lns::NetworkDb> db;
    std::unique_ptr<qor::lns::NetworkModel> model;
    SensorNetwork();
    ~SensorNetwork();
    SensorNetwork(SensorNetwork &&) noexcept;
    SensorNetwork &operator=(SensorNetwork &&) noexcept;
    int64_t deviceId(const QString &name);
};

// Creates the database at `path` (the session's database) from the XIF files in `folder`.
SensorNetwork createSensorNetwork(const QString &path, const QString &folder);

// Esquor's settings, the libraries the session needs, the object server of frmLNS and the chain
// opened down to the light-sensor block of `device`; the dialog's hooks installed. False when the
// chain could not be opened.
bool openSensorSession(const QString &iniPath, const QString &device);

// Ends what openSensorSession set up (without the dialog).
void closeSensorSession();

} // namespace esquorsupport
