#include "FennickProcess.h"

namespace fennicksupport {

FennickProcess::FennickProcess() : PlugInProcess(plugintest::readDeviceDescription(QStringLiteral(FENNICK_DEMO_DEVICE))) {}

QString FennickProcess::createDemoNetwork() const { return createDemoNetwork({device()}); }

} // namespace fennicksupport
