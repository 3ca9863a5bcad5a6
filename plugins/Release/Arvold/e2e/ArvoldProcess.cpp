/*
 * Feeds the demo device description to the base class, whose overload taking devices builds the
 * network.
 */
#include "ArvoldProcess.h"

namespace arvoldsupport {

ArvoldProcess::ArvoldProcess() : PlugInProcess(plugintest::readDeviceDescription(QStringLiteral(ARVOLD_DEMO_DEVICE))) {}

QString ArvoldProcess::createDemoNetwork() const
{
    return createDemoNetwork({device()});
}

} // namespace arvoldsupport
