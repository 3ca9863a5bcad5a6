#pragma once
#include "DeviceDescription.h"

// Belrix's demo device for its tests, the demo and the benchmarks.
namespace belrixsupport {

// The demo network's sensor (demo/device.conf).
plugintest::DeviceDescription demoDevice();

} // namespace belrixsupport
