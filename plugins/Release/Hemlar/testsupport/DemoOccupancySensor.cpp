/*
 * Reads the device description from the path compiled in as HEMLAR_DEMO_DEVICE.
 */
#include "DemoOccupancySensor.h"

namespace hemlarsupport {

plugintest::DeviceDescription demoDevice() { return plugintest::readDeviceDescription(QStringLiteral(HEMLAR_DEMO_DEVICE)); }

} // namespace hemlarsupport
