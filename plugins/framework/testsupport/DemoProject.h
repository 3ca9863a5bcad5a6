#pragma once
#include "PlugInProcess.h"

#include <memory>
#include <vector>

// Every plug-in program of the demo in one project, across processes, as a host meets them: one
// network database with all their demo devices, and a session per program (PlugInProcess: the real
// qor-nettool and the real program offscreen, its own registry, dialog answers, record and services
// folder, its forms through the remote way in), each opening that one database.
namespace plugintest {

// The demo devices the program folders under `programsFolder` describe (<Program>/demo/
// device.conf), in the folders' name order. A damaged description raises error 5.
std::vector<DeviceDescription> programFolderDevices(const QString &programsFolder);

// Text `number` of a program's own string table (<programFolder>/resources/strings.txt, a number
// and a tab before each text); empty when it has none.
QString programText(const QString &programFolder, int number);

class DemoProject {
public:
    explicit DemoProject(const std::vector<DeviceDescription> &devices);
    ~DemoProject();
    DemoProject(const DemoProject &) = delete;
    DemoProject &operator=(const DemoProject &) = delete;

    // The network "Demo" with every device, made in the first session's folder; each other session
    // reaches the same file through a link of the name it opens. Empty on success, else what failed.
    QString create();
    // The project's database.
    const QString &database() const { return m_sessions.front()->database(); }

    std::vector<std::unique_ptr<PlugInProcess>> &sessions() { return m_sessions; }

private:
    std::vector<DeviceDescription> m_devices;
    std::vector<std::unique_ptr<PlugInProcess>> m_sessions;
};

} // namespace plugintest
