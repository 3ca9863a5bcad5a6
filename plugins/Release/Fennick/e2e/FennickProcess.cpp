/*
 * Reads the demo node's description from the path compiled in as FENNICK_DEMO_DEVICE.
 */
#include "FennickProcess.h"

namespace fennicksupport {

plugintest::DeviceDescription demoDevice() { return plugintest::readDeviceDescription(QStringLiteral(FENNICK_DEMO_DEVICE)); }

} // namespace fennicksupport
