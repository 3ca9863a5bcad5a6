/*
 * Reads the demo device's description from the BELRIX_DEMO_DEVICE path at each call.
 */
#include "DemoSensor.h"

namespace belrixsupport {

plugintest::DeviceDescription demoDevice() { return plugintest::readDeviceDescription(QStringLiteral(BELRIX_DEMO_DEVICE)); }

} // namespace belrixsupport
