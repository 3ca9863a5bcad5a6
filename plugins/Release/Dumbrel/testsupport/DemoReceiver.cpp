/*
 * Reads the demo receiver's description from the path set at build time.
 */
#include "DemoReceiver.h"

namespace dumbrelsupport {

plugintest::DeviceDescription demoDevice()
{
    return plugintest::readDeviceDescription(QStringLiteral(DUMBREL_DEMO_DEVICE));
}

} // namespace dumbrelsupport
