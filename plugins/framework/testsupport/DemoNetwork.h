#pragma once
#include "DeviceDescription.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qor::lns {
class NetworkDb;
class NetworkModel;
} // namespace qor::lns

namespace qor::framework {
struct PlugInSettings;
class MainDialogHooks;
} // namespace qor::framework

// Plug-in programs on demo devices in-process, for their tests and benchmarks: a network database
// with the network "Demo" and any number of devices, each of its own template imported from its
// XIF file, and a plug-in session opened on one device's block as the command handling opens it.
namespace plugintest {

struct DemoNetwork {
    std::unique_ptr<qor::lns::NetworkDb> db;
    std::unique_ptr<qor::lns::NetworkModel> model;
    std::vector<int64_t> deviceIds; // in the order of the devices given
    DemoNetwork();
    ~DemoNetwork();
    DemoNetwork(DemoNetwork &&) noexcept;
    DemoNetwork &operator=(DemoNetwork &&) noexcept;
};

// Creates the database at `path` (and makes it the session's database): network "Demo" of the
// system `system` with every device's subsystem, one template per template name (imported from the
// first device's XIF file that names it), the devices, and their initial CP values. Raises the
// network model's errors; an initial value of an unknown CP raises error 5.
DemoNetwork createDemoNetwork(const QString &path, const std::vector<DeviceDescription> &devices,
                              const QString &system = QStringLiteral("System"));

// Sets the device's CPs to the description's values. An unknown CP raises error 5.
void setDeviceCps(qor::lns::NetworkModel &model, int64_t deviceId, const DeviceDescription &device);

// The program's settings, the string and INI libraries, the object server of frmLNS, and the chain
// opened down to the device's block. False when it could not be opened.
bool openDemoSession(const qor::framework::PlugInSettings &settings, const QString &iniPath, const DeviceDescription &device);

// Everything the dialog needs beyond the session: the remaining libraries and the device's hooks.
void prepareDialog(std::shared_ptr<qor::framework::MainDialogHooks> hooks);

// Ends what openDemoSession and prepareDialog set up (without the dialog); `releaseDevice` lets go
// of the device's own objects (its CPs) before the session chain is closed.
void closeDemoSession(const std::function<void()> &releaseDevice = {});

} // namespace plugintest
