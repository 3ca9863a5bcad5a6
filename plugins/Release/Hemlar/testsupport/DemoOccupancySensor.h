#pragma once
#include "DeviceDescription.h"

// Hemlar's demo device for its tests, the demo and the benchmarks.
namespace hemlarsupport {

// The demo network's occupancy sensor (demo/device.conf).
plugintest::DeviceDescription demoDevice();

} // namespace hemlarsupport
