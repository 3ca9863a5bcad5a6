#pragma once
#include "DeviceDescription.h"

// Gorvath's demo device for its tests, the demo and the benchmarks.
namespace gorvathsupport {

// The demo network's push button (demo/device.conf), configured on its first push-button block.
plugintest::DeviceDescription demoDevice();

} // namespace gorvathsupport
