#pragma once
#include "PlugInProcess.h"

// Gorvath as the network tool drives it, in a process of its own: its demo device
// (demo/device.conf) in a network of its own, the real qor-nettool and the real Gorvath program
// offscreen.
namespace gorvathsupport {

inline constexpr char kClassId[] = "VarnelGorvath.Application";

class GorvathProcess : public plugintest::PlugInProcess {
public:
    // A damaged device description raises error 5.
    GorvathProcess();
    using plugintest::PlugInProcess::createDemoNetwork;
    // The network "Demo" with Gorvath's demo device alone. Empty on success, else what failed.
    QString createDemoNetwork() const;
    // An item of push button 2's block, as the network tool names it.
    QString secondButtonItem(const QString &item) const;
};

} // namespace gorvathsupport
