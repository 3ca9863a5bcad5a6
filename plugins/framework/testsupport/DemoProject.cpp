/*
 * Turns the demo devices described under a programs folder into one PlugInProcess each, all of
 * them on a single network database. The first session creates the network with the whole device
 * list; the database path of each later session then becomes a link to that file. create() must
 * therefore succeed before the sessions are used together.
 */
#include "DemoProject.h"

#include <QDir>
#include <QFile>

namespace plugintest {

std::vector<DeviceDescription> programFolderDevices(const QString &programsFolder)
{
    std::vector<DeviceDescription> devices;
    const QDir folder(programsFolder);
    for (const QString &program : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString description = folder.filePath(program + QStringLiteral("/demo/device.conf"));
        // A folder without demo/device.conf is passed over and is no error.
        if (QFile::exists(description))
            devices.push_back(readDeviceDescription(description));
    }
    return devices;
}

QString programText(const QString &programFolder, int number)
{
    QFile f(QDir(programFolder).filePath(QStringLiteral("resources/strings.txt")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The tab is part of the prefix, so 12 does not match a line that begins with 120.
    const QString prefix = QString::number(number) + u'\t';
    for (const QString &line : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    return {};
}

DemoProject::DemoProject(const std::vector<DeviceDescription> &devices) : m_devices(devices)
{
    for (const DeviceDescription &d : devices)
        m_sessions.push_back(std::make_unique<PlugInProcess>(d));
}

DemoProject::~DemoProject() = default;

QString DemoProject::create()
{
    // Without a session, front() below and in database() would have no element to return.
    if (m_sessions.empty())
        return QStringLiteral("no program folder describes a demo device");
    if (QString error = m_sessions.front()->createDemoNetwork(m_devices); !error.isEmpty())
        return error;
    // SQLite follows the link: every process locks and journals beside the one real file.
    for (size_t i = 1; i < m_sessions.size(); ++i)
        if (!QFile::link(database(), m_sessions[i]->database()))
            return QStringLiteral("cannot link %1 to %2").arg(m_sessions[i]->database(), database());
    return {};
}

} // namespace plugintest
