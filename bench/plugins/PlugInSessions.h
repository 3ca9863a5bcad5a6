#pragma once
// The sessions of the cross-process benchmarks. The programs are those whose folders hold a demo
// device description (plugins/Release/<Program>/demo/device.conf); in each session the yardsticks
// and then every program run in turn (the programs' order turning from session to session), each
// started afresh on a demo network of its own, and the samples are kept for the medians.
#include "PlugInRuns.h"

#include "outproc/SessionBus.h"

#include <QTemporaryDir>
#include <map>
#include <memory>

namespace bench {

struct ProgramSamples {
    QString folder; // the program's folder name
    plugintest::DeviceDescription device;
    DialogDrive drive;
    QString problem; // why the program's runs stopped: a damaged description, no program, a failed run
    std::vector<double> configure, painted, walkPerCp, send, live, peak;
    int cps = 0; // CPs read by the walk
    std::map<QString, std::vector<double>> phases;
};

struct Sessions {
    std::vector<double> noOp, empty, emptyPeak;
    std::vector<ProgramSamples> programs;
    std::vector<QString> phaseOrder; // the phases' names in the order they were first seen
    int runs = 0;
    QString platform = QStringLiteral("offscreen"); // the Qt platform every program draws on
};

// The programs whose folders under `programsDir` describe a demo device, in name order; `only`
// (folder names, any case), when not empty, keeps those alone and sets `error` for a name that no
// folder has. A program whose description cannot be read or whose file was not built comes with
// its problem and takes part in no session.
std::vector<ProgramSamples> findPrograms(const QString &programsDir, const QStringList &only, QString *error);

// Runs `runs` sessions, saying on stderr when each is done. A yardstick run that fails raises
// std::runtime_error; a program's failed run ends that program's runs, its problem saying why.
void runSessions(Sessions &s, int runs);

// A session bus of the benchmark's own that knows no installed service files, so that every
// program is started by path with the benchmark's environment; made before the application object.
class OwnBus {
public:
    OwnBus();

private:
    QTemporaryDir m_dataHome;
    std::unique_ptr<qor::outproc::PrivateSessionBus> m_bus;
};

} // namespace bench
