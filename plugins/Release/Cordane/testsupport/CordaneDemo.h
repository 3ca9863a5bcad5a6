#pragma once
#include <QString>
#include <cstdint>
#include <memory>

namespace qor::lns {
class NetworkDb;
class NetworkModel;
} // namespace qor::lns

// Cordane on one demo device, in-process: network "Demo", subsystem "Floor", the device
// "Channels" of the template imported from Cordane's XIF file, and the plug-in's session opened on
// its light-controller block as the command handling opens it, with Cordane's device hooks.
namespace cordanesupport {

struct Demo {
    std::unique_ptr<qor::lns::NetworkDb> db;
    std::unique_ptr<qor::lns::NetworkModel> model;
    int64_t deviceId = 0;
    Demo();
    ~Demo();
    Demo(Demo &&) noexcept;
    Demo &operator=(Demo &&) noexcept;
};

// The database at `path`, made the session's database.
Demo createDemo(const QString &path, const QString &xifPath);
// The session down to the block and everything the dialog needs; false when it could not open.
bool openSession(const QString &iniPath);
// Ends what openSession set up (without the dialog).
void closeSession();

} // namespace cordanesupport
