/*
 * Picks the opener that receives a target and supplies the two built-in ones. A lookup takes the
 * installed opener first, then the recorder when QOR_OPENER_RECORD is not empty, then xdg-open.
 * The choice is made anew at each lookup, so a reference kept from an earlier one does not follow
 * a later installation.
 */
#include "system/DesktopOpener.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace qor::sys {

namespace {
class XdgOpener : public DesktopOpener {
public:
    bool isAvailable() const override { return !program().isEmpty(); }
    bool open(const QString &target) override
    {
        const QString p = program();
        return !p.isEmpty() && QProcess::startDetached(p, {target});
    }

private:
    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("xdg-open")); }
};

class FileRecordingOpener : public DesktopOpener {
public:
    void setPath(const QString &path) { m_path = path; }
    bool isAvailable() const override { return true; }
    bool open(const QString &target) override
    {
        QFile f(m_path);
        return f.open(QIODevice::Append) && f.write((target + QLatin1Char('\n')).toUtf8()) > 0;
    }

private:
    QString m_path;
};

// Returns a reference to the static pointer itself, so that setDesktopOpener can assign through
// it.
DesktopOpener *&installed()
{
    static DesktopOpener *opener = nullptr;
    return opener;
}
} // namespace

DesktopOpener &desktopOpener()
{
    if (DesktopOpener *o = installed())
        return *o;
    const QString record = qEnvironmentVariable("QOR_OPENER_RECORD");
    if (!record.isEmpty()) {
        static FileRecordingOpener recorder;
        recorder.setPath(record);
        return recorder;
    }
    static XdgOpener real;
    return real;
}

void setDesktopOpener(DesktopOpener *opener)
{
    installed() = opener;
}

} // namespace qor::sys
