/*
 * Runs one plug-in program and the network tool in an environment of their own, with the database,
 * registry, dialog answers and dialog record at paths that belong to this session. The constructor
 * prepares that environment, createDemoNetwork() fills the database through tool commands, and
 * configure() starts the program and notes its process id. Tests then write the answers file
 * before a dialog needs it and read the record and the journal afterwards. The destructor ends a
 * program that is still running.
 */
#include "PlugInProcess.h"

#include "outproc/tests/HangReport.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <csignal>

using namespace outproc_test;

namespace plugintest {

// The initialisers of m_database and m_forms use m_dir and m_device, and members are initialised
// in the order of their declaration, so those two must be declared first.
PlugInProcess::PlugInProcess(DeviceDescription device, const QString &platform)
    : m_device(std::move(device)), m_database(m_dir.filePath(QStringLiteral("demo.qlns"))),
      m_env(QProcessEnvironment::systemEnvironment()), m_forms(std::make_unique<qor::forms::RemoteFormsClient>(m_device.classId))
{
    m_forms->setOnNoAnswer([](const QString &busName) { printStacksOfOwner(busName); });
    const QString share = filePath(QStringLiteral("share"));
    const QString services = share + QStringLiteral("/dbus-1/services");
    QDir().mkpath(services);
    const QString serviceFile = m_device.classId + QStringLiteral(".service");
    // The service file goes into the folder layout that D-Bus searches below XDG_DATA_HOME, which
    // is set to this share folder.
    QFile::copy(program(serviceFile), services + u'/' + serviceFile);
    m_env.insert(QStringLiteral("XDG_DATA_HOME"), share);
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    m_env.insert(QStringLiteral("QOR_LNS_DATABASE"), m_database);
    m_env.insert(QStringLiteral("QOR_REGISTRY_FILE"), filePath(QStringLiteral("registry.reg")));
    m_env.insert(QStringLiteral("QOR_DIALOG_ANSWERS"), filePath(QStringLiteral("answers.txt")));
    m_env.insert(QStringLiteral("QOR_DIALOG_RECORD"), filePath(QStringLiteral("shown.jsonl")));
    m_env.insert(QStringLiteral("QOR_FORMS_AUTOMATION"), QStringLiteral("1"));
}

PlugInProcess::~PlugInProcess()
{
    // Only a process that configure() recorded is killed, and only while it still runs; the wait
    // then gives it up to five seconds to disappear.
    if (m_pid > 0 && !processEnded(m_pid)) {
        ::kill(pid_t(m_pid), SIGKILL);
        waitForProgramEnd(5000);
    }
}

bool PlugInProcess::served() const
{
    auto *bus = QDBusConnection::sessionBus().interface();
    // Without a session bus the interface is null, which counts as not served.
    return bus && bus->isServiceRegistered(m_device.classId).value();
}

QString PlugInProcess::program(const QString &name)
{
    // The application object first: a fixture's member may ask before its SetUp made it.
    return QDir(app().applicationDirPath()).filePath(name);
}

ToolResult PlugInProcess::nettool(const QStringList &args, int timeoutMs) const
{
    return runTool(program(QStringLiteral("qor-nettool")), args, timeoutMs, m_env);
}

QString PlugInProcess::createDemoNetwork(const std::vector<DeviceDescription> &devices) const
{
    // All commands are collected first, then run in order: the network with its subsystems, then
    // for each device its template, the device itself and its CP values. Two devices that share
    // subsystem and template, with one CP each, give six steps: create, import, add, set, add,
    // set.
    QList<QStringList> steps;
    QStringList create{QStringLiteral("network-create"), QLatin1String(kDemoNetwork)}, templates;
    for (const DeviceDescription &d : devices)
        if (!create.contains(d.subsystem))
            create << d.subsystem;
    steps << create;
    for (const DeviceDescription &d : devices) {
        // A template shared by several devices is imported once, from the XIF file of the first
        // device that names it, and always before the device that needs it.
        if (!templates.contains(d.templateName)) {
            templates << d.templateName;
            steps << QStringList{QStringLiteral("template-import"), QLatin1String(kDemoNetwork), d.templateName, d.xifPath()};
        }
        steps << QStringList{QStringLiteral("device-add"), QLatin1String(kDemoNetwork) + u'/' + d.subsystem, d.device, d.templateName};
        for (const auto &[name, raw] : d.cps)
            steps << QStringList{QStringLiteral("cp-set"), d.itemPath(name), raw};
    }
    for (const QStringList &step : steps) {
        const ToolResult r = nettool(step);
        // The first failing step ends the run, and the steps before it stay in the database.
        if (r.exitCode != 0)
            return step.join(u' ') + QStringLiteral(": ") + r.err;
    }
    return {};
}

bool PlugInProcess::setCp(const QString &cp, const QString &raw) const
{
    return nettool({QStringLiteral("cp-set"), m_device.itemPath(cp), raw}).exitCode == 0;
}

QString PlugInProcess::cp(const QString &cp) const
{
    return nettool({QStringLiteral("cp-get"), m_device.itemPath(cp)}).out.trimmed();
}

void PlugInProcess::scriptAnswers(const QStringList &answers) const
{
    QFile f(filePath(QStringLiteral("answers.txt")));
    // Truncating means each call replaces the earlier script instead of adding to it.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        f.write((answers.join(u'\n') + u'\n').toUtf8());
}

ToolResult PlugInProcess::configure()
{
    // While some process still holds the bus name, the process id read below would be that one's,
    // and the destructor would kill it. The call therefore ends here with a message in `err`.
    if (served()) {
        ToolResult r;
        r.err = QStringLiteral("%1 is already served by another process").arg(m_device.classId);
        return r;
    }
    const ToolResult r = nettool({QStringLiteral("configure"), m_device.classId, m_device.configurePath(),
                                  QStringLiteral("--program"), program(m_device.program)});
    // The id is looked up whatever the tool's exit code was, so a program that started is still
    // ended by the destructor. An invalid reply leaves m_pid as it was.
    if (auto *bus = QDBusConnection::sessionBus().interface())
        if (const auto pid = bus->servicePid(m_device.classId); pid.isValid())
            m_pid = pid.value();
    return r;
}

QJsonArray PlugInProcess::shownDialogs() const
{
    QJsonArray out;
    QFile f(filePath(QStringLiteral("shown.jsonl")));
    if (f.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QByteArray &line : f.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                out.append(QJsonDocument::fromJson(line).object());
    return out;
}

QStringList PlugInProcess::messages() const
{
    QStringList out;
    for (const QJsonValue &d : shownDialogs())
        if (d[QLatin1String("kind")].toString() == QLatin1String("MsgBox"))
            out << d[QLatin1String("text")].toString().replace(QLatin1String("\r\n"), QLatin1String("|"));
    return out;
}

QJsonArray PlugInProcess::journal(qint64 afterId) const
{
    const ToolResult r = nettool({QStringLiteral("journal"), QStringLiteral("--json"), QStringLiteral("--after"), QString::number(afterId)});
    return QJsonDocument::fromJson(r.out.toUtf8()).array();
}

qint64 PlugInProcess::lastJournalId() const
{
    const QJsonArray rows = journal();
    // The last row is taken as the newest. An empty journal gives 0, which serves as the starting
    // point for reading from the beginning.
    return rows.isEmpty() ? 0 : rows.last()[QLatin1String("id")].toInteger();
}

bool PlugInProcess::waitForProgramEnd(int timeoutMs) const
{
    // Giving up the bus name is not enough, as the process can live on after it. When no process
    // id was recorded, the name alone decides.
    return waitUntil([this] { return !served() && (m_pid <= 0 || processEnded(m_pid)); }, timeoutMs);
}

} // namespace plugintest
