#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

// The running program's own facts (the platform's App object and Command$): set by the program at
// start-up, read everywhere. One instance for the process, kept in qorcore so that the program and
// every library it loads see the same values.
namespace qor {

// How the program was started: by hand (or by a script), or by the automation runtime to serve
// a host.
enum class StartMode : int16_t { Standalone = 0, Automation = 1 };

class App {
public:
    // The program folder: the folder of the running executable, absolute, symbolic links resolved,
    // without a trailing "/" (only the root folder is "/").
    static QString path();
    static void setPath(const QString &folder);
    // The executable's file name ("arvold").
    static QString exeName();
    static void setExeName(const QString &name);
    // The program's title; the executable's name until the program sets it.
    static QString title();
    static void setTitle(const QString &title);
    // The version: major, minor, revision (1, 2, 1005). 0, 0, 0 until set.
    static int16_t majorVersion();
    static int16_t minorVersion();
    static int16_t revision();
    static void setVersion(int16_t major, int16_t minor, int16_t revision);
    static StartMode startMode();
    static void setStartMode(StartMode mode);
    // The command line without the program path (Command$): the arguments joined by one blank
    // each; "" when there are none.
    static QString commandLine();
    static void setCommandLine(const QString &line);
    // Sets the command line from main()'s arguments (argv[0], the program, left out).
    static void setArguments(int argc, const char *const *argv);
    static void setArguments(const QStringList &argumentsWithoutProgram);

    // Back to the start-up state (everything unset); for tests.
    static void reset();
};

} // namespace qor
