/*
 * Reads the demo push button's description from the path in GORVATH_DEMO_DEVICE.
 */
#include "DemoPushButton.h"

namespace gorvathsupport {

plugintest::DeviceDescription demoDevice() { return plugintest::readDeviceDescription(QStringLiteral(GORVATH_DEMO_DEVICE)); }

} // namespace gorvathsupport
