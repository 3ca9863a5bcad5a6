#pragma once
#include "DeviceDescription.h"
#include "OutprocTestSupport.h"

#include "forms/RemoteFormsClient.h"

#include <QJsonArray>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// A plug-in program as the network tool drives it, each in a process of its own: a demo network
// database in a temporary folder (built as scripts/demo-network builds it), the real qor-nettool
// and the real program drawing offscreen (or on the Qt platform given), with their own registry
// file, scripted dialog answers, the record of what they showed and their own data folder
// (XDG_DATA_HOME, holding the program's service file: a program never installs one into the
// user's folder), and the program's forms reached through the remote way in. Any program: the
// device description names its file, its class identity and the block it configures. Shared by
// the end-to-end tests and the cross-process benchmarks; the tests run on the session bus of their
// run (dbus-run-session), one at a time per class identity.
namespace plugintest {

class PlugInProcess {
public:
    // The program of `device`, configuring that device's block, its windows drawn on the Qt
    // platform `platform` ("xcb": on the X display $DISPLAY names).
    explicit PlugInProcess(DeviceDescription device, const QString &platform = QStringLiteral("offscreen"));
    // Ends a program of this session that is still running.
    ~PlugInProcess();
    PlugInProcess(const PlugInProcess &) = delete;
    PlugInProcess &operator=(const PlugInProcess &) = delete;

    const DeviceDescription &device() const { return m_device; }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    const QString &database() const { return m_database; }
    const QProcessEnvironment &environment() const { return m_env; }
    // A program of the build (the folder of the running program).
    static QString program(const QString &name);

    // Runs qor-nettool with the session's environment to its end.
    outproc_test::ToolResult nettool(const QStringList &args, int timeoutMs = 60000) const;
    // The network "Demo" with every device (each template imported once, from its XIF file) and
    // their initial CP values. Empty on success, else the step that failed and why.
    QString createDemoNetwork(const std::vector<DeviceDescription> &devices) const;
    // A CP of the program's block set to a raw value ("0 80") as a device would hold it.
    bool setCp(const QString &cp, const QString &raw) const;
    QString cp(const QString &cp) const;

    // The answers the program's message boxes and file dialogs give, in the order they are shown
    // (read by the program when it starts).
    void scriptAnswers(const QStringList &answers) const;
    // "qor-nettool configure" on the block: starts the program, which opens its dialog; returns
    // the tool's result once SendCommand returned. Fails at once when the class is already served.
    outproc_test::ToolResult configure();

    qor::forms::RemoteFormsClient &forms() { return *m_forms; }
    // The texts of the message boxes shown so far, line breaks as "|".
    QStringList messages() const;
    // What the program showed: one JSON object per dialog, oldest first.
    QJsonArray shownDialogs() const;
    // The database journal after the row `afterId`, as "qor-nettool journal --json" gives it.
    QJsonArray journal(qint64 afterId = 0) const;
    qint64 lastJournalId() const;

    // The process serving the class when configure() ran; 0 before.
    qint64 programPid() const { return m_pid; }
    // True once the program has given up its bus name and its process has ended.
    bool waitForProgramEnd(int timeoutMs = 20000) const;

private:
    bool served() const;

    DeviceDescription m_device;
    QTemporaryDir m_dir;
    QString m_database;
    QProcessEnvironment m_env;
    std::unique_ptr<qor::forms::RemoteFormsClient> m_forms;
    qint64 m_pid = 0;
};

} // namespace plugintest
