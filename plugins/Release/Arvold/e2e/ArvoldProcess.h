#pragma once
#include "PlugInProcess.h"

// Arvold as the network tool drives it, each in a process of its own (the generic pieces are in
// plugins/framework/testsupport): its demo device (demo/device.conf) in a network of its own, the
// real qor-nettool and the real Arvold program offscreen. Shared by the end-to-end tests and the
// cross-process benchmark.
namespace arvoldsupport {

inline constexpr char kClassId[] = "VarnelArvold.Application";
// The light controller's block as the network tool names it for "configure" ...
inline constexpr char kDemoObject[] = "Demo/System/Floor 1/Controller 1/LightController";
// ... and as its CP and NV commands name the block's items ("<prefix>DefaultOn").
inline constexpr char kDemoItemPrefix[] = "Demo/Floor 1/Controller 1/LightController/";
inline constexpr char kLampNv[] = "nvoLampValue";

class ArvoldProcess : public plugintest::PlugInProcess {
public:
    // A damaged device description raises error 5.
    ArvoldProcess();
    using plugintest::PlugInProcess::createDemoNetwork;
    // The network "Demo" with Arvold's demo device alone. Empty on success, else what failed.
    QString createDemoNetwork() const;
};

} // namespace arvoldsupport
