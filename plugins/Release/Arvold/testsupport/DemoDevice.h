#pragma once
#include "DemoNetwork.h"

// Arvold on a demo device, in-process, for its tests and benchmarks (the generic pieces are in
// plugins/framework/testsupport): a network database with the network "Demo", subsystem "Floor"
// and the light controller "Controller" of the template imported from Arvold's XIF file, with the
// template's values, and a plug-in session opened on that device's light-controller block.
namespace arvoldsupport {

using plugintest::DemoNetwork;

// Arvold's demo device as its folder describes it (demo/device.conf); a damaged description
// raises error 5.
plugintest::DeviceDescription demoDevice();

// Creates the database at `path` (and makes it the session's database).
DemoNetwork createDemoNetwork(const QString &path, const QString &xifPath);

// Arvold's settings, the string and INI libraries, the object server of frmLNS, and the chain
// opened down to the LonMark object as the command handling opens it. False when it could not be
// opened.
bool openDemoSession(const QString &iniPath);

// Everything the dialog needs beyond the session: the remaining libraries and Arvold's device
// hooks, with the LonMark object found.
void prepareDialog();

// Ends what openDemoSession and prepareDialog set up (without the dialog).
void closeDemoSession();

} // namespace arvoldsupport
