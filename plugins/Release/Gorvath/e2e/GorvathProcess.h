#pragma once
#include "DeviceDescription.h"

// Gorvath as the network tool drives it, in a process of its own (plugintest::PlugInProcess): its
// demo device (demo/device.conf) in a network of its own, the real qor-nettool and the real Gorvath
// program offscreen.
namespace gorvathsupport {

// Gorvath's demo push button, configured on push button 1's block. A damaged description raises
// error 5.
plugintest::DeviceDescription demoDevice();
// The LonMark object of the device's second push button.
inline constexpr char kSecondButton[] = "PushButton2";

} // namespace gorvathsupport
