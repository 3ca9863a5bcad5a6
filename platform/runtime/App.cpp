/*
 * Holds the program's facts in one process-wide record that the static accessors read and
 * overwrite. The folder and executable name are looked up on first use and then kept, unless the
 * program has set them before. The other values start at fixed defaults.
 */
#include "runtime/App.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace qor {

namespace {
struct AppState {
    std::optional<QString> path, exeName, title;
    int16_t major = 0, minor = 0, revision = 0;
    StartMode startMode = StartMode::Standalone;
    QString commandLine;
};

AppState &state()
{
    static AppState s;
    return s;
}

// The running executable, from the kernel's link; argv[0] can be relative or a bare name.
QFileInfo executable()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
}

// "/opt/qor/" becomes "/opt/qor"; the root keeps its slash, and an empty folder also gives "/".
QString withoutTrailingSlash(QString folder)
{
    folder = QDir::cleanPath(folder);
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}
} // namespace

QString App::path()
{
    if (!state().path)
        state().path = withoutTrailingSlash(executable().absolutePath());
    return *state().path;
}

void App::setPath(const QString &folder) { state().path = withoutTrailingSlash(folder); }

QString App::exeName()
{
    if (!state().exeName)
        state().exeName = executable().fileName();
    return *state().exeName;
}

void App::setExeName(const QString &name) { state().exeName = name; }

// The fallback is not stored, so a later setExeName still changes an unset title.
QString App::title() { return state().title ? *state().title : exeName(); }
void App::setTitle(const QString &title) { state().title = title; }

int16_t App::majorVersion() { return state().major; }
int16_t App::minorVersion() { return state().minor; }
int16_t App::revision() { return state().revision; }

void App::setVersion(int16_t major, int16_t minor, int16_t revision)
{
    state().major = major;
    state().minor = minor;
    state().revision = revision;
}

StartMode App::startMode() { return state().startMode; }
void App::setStartMode(StartMode mode) { state().startMode = mode; }

QString App::commandLine() { return state().commandLine; }
void App::setCommandLine(const QString &line) { state().commandLine = line; }

void App::setArguments(int argc, const char *const *argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    setArguments(args);
}

// Argument boundaries are lost: "a b" and "c" give the same line as "a", "b" and "c".
void App::setArguments(const QStringList &argumentsWithoutProgram)
{
    setCommandLine(argumentsWithoutProgram.join(QLatin1Char(' ')));
}

// Also drops the looked-up folder and name, so the next read asks the system again.
void App::reset() { state() = AppState(); }

} // namespace qor
