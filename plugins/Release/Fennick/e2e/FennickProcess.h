#pragma once
#include "PlugInProcess.h"

// Fennick as the network tool drives it, in a process of its own: its demo device
// (demo/device.conf) in a network of its own, the real qor-nettool and the real Fennick program
// offscreen.
namespace fennicksupport {

inline constexpr char kClassId[] = "VarnelFennick.Application";

class FennickProcess : public plugintest::PlugInProcess {
public:
    // A damaged device description raises error 5.
    FennickProcess();
    using plugintest::PlugInProcess::createDemoNetwork;
    // The network "Demo" with Fennick's demo device alone. Empty on success, else what failed.
    QString createDemoNetwork() const;
};

} // namespace fennicksupport
