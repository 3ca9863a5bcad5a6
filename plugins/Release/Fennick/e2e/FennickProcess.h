#pragma once
#include "DeviceDescription.h"

// Fennick as the network tool drives it, in a process of its own (plugintest::PlugInProcess): its
// demo device (demo/device.conf) in a network of its own, the real qor-nettool and the real Fennick
// program offscreen.
namespace fennicksupport {

// Fennick's demo node. A damaged description raises error 5.
plugintest::DeviceDescription demoDevice();

} // namespace fennicksupport
