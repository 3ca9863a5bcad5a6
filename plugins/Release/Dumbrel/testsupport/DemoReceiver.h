#pragma once
#include "DeviceDescription.h"

// Dumbrel's demo infrared receiver (demo/device.conf), for its tests and the demo.
namespace dumbrelsupport {

plugintest::DeviceDescription demoDevice();

} // namespace dumbrelsupport
