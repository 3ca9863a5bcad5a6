#pragma once
#include "DemoNetwork.h"

#include <QString>

// Esquor on demo light sensors, in-process, for its tests (the generic pieces are in
// plugins/framework/testsupport): a network database with the network "Demo", subsystem "Floor"
// and one light sensor of each of the program's three device templates with the templates'
// values, and a plug-in session opened on one sensor's light-sensor block.
namespace esquorsupport {

using plugintest::DemoNetwork;

// The sensors, by the layout their template calls for.
inline constexpr const char *kSiteSensor = "Sensor";       // first template: site calibration
inline constexpr const char *kCompactSensor = "Compact";   // second template: compact
inline constexpr const char *kReflectionSensor = "Reflex"; // third template: conversion factor

// Esquor's demo device as its folder describes it (demo/device.conf); a damaged description raises
// error 5.
plugintest::DeviceDescription demoDevice();
// The demo device's block on the sensor `name` (one of the three above) of its template, with the
// template's values; the XIF files in `folder`.
plugintest::DeviceDescription testSensor(const QString &name, const QString &folder = {});

// Creates the database at `path` (the session's database) from the XIF files in `folder`; the
// devices in the order site, compact, reflection.
DemoNetwork createSensorNetwork(const QString &path, const QString &folder);

// Esquor's settings, the libraries the session needs, the object server of frmLNS and the chain
// opened down to the light-sensor block of `device`; the dialog's hooks installed. False when the
// chain could not be opened.
bool openSensorSession(const QString &iniPath, const QString &device);

// Ends what openSensorSession set up (without the dialog).
void closeSensorSession();

} // namespace esquorsupport
