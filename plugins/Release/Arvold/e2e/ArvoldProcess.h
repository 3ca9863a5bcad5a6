#pragma once
#include "OutprocTestSupport.h"

#include "forms/RemoteFormsClient.h"

#include <QJsonArray>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>

// Arvold as the network tool drives it, each in a process of its own: a demo network database in a
// temporary folder (built as scripts/demo-network builds it), the real qor-nettool and the real
// Arvold program offscreen, with their own registry file, scripted dialog answers and the record
// of what they showed, and Arvold's forms reached through the remote way in. Shared by the
// end-to-end tests and the cross-process benchmark.
namespace arvoldsupport {

inline constexpr char kClassId[] = "VarnelArvold.Application";
// The light controller's block as the network tool names it for "configure" ...
inline constexpr char kDemoObject[] = "Demo/System/Floor 1/Controller 1/LightController";
// ... and as its CP and NV commands name the block's items ("<prefix>DefaultOn").
inline constexpr char kDemoItemPrefix[] = "Demo/Floor 1/Controller 1/LightController/";
inline constexpr char kLampNv[] = "nvoLampValue";

class ArvoldProcess {
public:
    ArvoldProcess();
    // Ends a program of this session that is still running.
    ~ArvoldProcess();
    ArvoldProcess(const ArvoldProcess &) = delete;
    ArvoldProcess &operator=(const ArvoldProcess &) = delete;

    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    const QString &database() const { return m_database; }
    // A program of the build (the folder of the running program).
    static QString program(const QString &name);

    // Runs qor-nettool with the session's environment to its end.
    outproc_test::ToolResult nettool(const QStringList &args, int timeoutMs = 60000) const;
    // The network "Demo" with subsystem "Floor 1" and the light controller "Controller 1" of the
    // template imported from Arvold's XIF file. Empty on success, else what failed.
    QString createDemoNetwork() const;
    // A CP of the demo block set to a raw value ("0 80") as a device would hold it.
    bool setCp(const QString &cp, const QString &raw) const;
    QString cp(const QString &cp) const;

    // The answers the program's message boxes and file dialogs give, in the order they are shown
    // (read by the program when it starts).
    void scriptAnswers(const QStringList &answers) const;
    // "qor-nettool configure" on the demo block: starts Arvold, which opens its dialog; returns the
    // tool's result once SendCommand returned. Fails at once when Arvold is already served.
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
    QTemporaryDir m_dir;
    QString m_database;
    QProcessEnvironment m_env;
    std::unique_ptr<qor::forms::RemoteFormsClient> m_forms;
    qint64 m_pid = 0;
};

} // namespace arvoldsupport
