#pragma once
#include <QString>
#include <QStringList>

// The desktop's opener: hands one target (a web or mail address, or a help file's URL) to the
// program the desktop associates with it. The real one runs "xdg-open" with the target as its only
// argument, with no shell involved. Shell open (ShellOpen.h) and help (Help.h) go through it, so
// that a test replaces it and reads what would have been opened.
//
// A process started under test can record instead of opening: when $QOR_OPENER_RECORD names a
// file, every target is appended to it as one line (UTF-8) and nothing is started.
namespace qor::sys {

class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // Whether the opener program exists.
    virtual bool isAvailable() const = 0;
    // Starts the opener for the target; false when it could not be started.
    virtual bool open(const QString &target) = 0;
};

// The opener in use: the one a test installed, else the recording one ($QOR_OPENER_RECORD), else
// "xdg-open".
DesktopOpener &desktopOpener();
// Installs an opener (not owned); nullptr restores the default.
void setDesktopOpener(DesktopOpener *opener);

// An opener for tests: records the targets and answers as told.
class RecordingOpener : public DesktopOpener {
public:
    bool available = true;
    bool startSucceeds = true;
    QStringList targets;

    bool isAvailable() const override { return available; }
    bool open(const QString &target) override
    {
        targets << target;
        return startSucceeds;
    }
};

// Installs an opener for the life of a scope.
class ScopedDesktopOpener {
public:
    explicit ScopedDesktopOpener(DesktopOpener &opener) { setDesktopOpener(&opener); }
    ~ScopedDesktopOpener() { setDesktopOpener(nullptr); }
    ScopedDesktopOpener(const ScopedDesktopOpener &) = delete;
    ScopedDesktopOpener &operator=(const ScopedDesktopOpener &) = delete;
};

} // namespace qor::sys
