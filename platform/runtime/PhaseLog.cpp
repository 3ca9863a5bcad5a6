/*
 * Appends timed marks to a log whose descriptor doubles as the on/off switch: it is opened at
 * first use, and -1 turns every mark into an early return. When logging is on, creating the
 * application object installs an event filter that marks the first show and first paint of each
 * window name. Before a paint mark is written, the registered flushers run, so their lines precede
 * it in the file.
 */
#include "runtime/PhaseLog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMutex>
#include <QObject>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <set>
#include <unistd.h>
#include <vector>

namespace qor::phase {

namespace {
int logFile()
{
    // The variable is read once; changing it later in the process has no effect.
    static const int fd = [] {
        const char *path = std::getenv(kPathVariable);
        return path && *path ? ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644) : -1;
    }();
    return fd;
}

QMutex &flushMutex()
{
    static QMutex m;
    return m;
}

std::vector<std::function<void()>> &flushers()
{
    static std::vector<std::function<void()>> f;
    return f;
}

// Watches every event of the program for the first showing and the first paint of each window.
// A window is painted while its expose event is handled, so the mark follows that handling.
class WindowWatcher : public QObject {
public:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (!obj->isWindowType() || (e->type() != QEvent::Show && e->type() != QEvent::Expose))
            return false;
        QString name = obj->objectName();
        if (name.endsWith(QLatin1String("Window")))
            name.chop(6); // a widget's window is named after the widget
        if (name.isEmpty())
            name = QString::fromLatin1(obj->metaObject()->className());
        const QByteArray utf8 = name.toUtf8();
        if (e->type() == QEvent::Show) {
            // Names are the key, so a second window with the same name gets no mark of its own.
            if (m_shown.insert(name).second)
                mark("show", utf8.constData());
            return false;
        }
        if (m_painted.count(name))
            return false;
        // Noted before the event is handled, so an expose of the same window nested in that
        // handling takes the ordinary path.
        m_painted.insert(name);
        obj->event(e);
        // Taken before the flushers run, so their writing time is not counted as painting.
        const int64_t at = now();
        {
            // The lock is held while the flushers run and is not recursive, so a flusher must not
            // call addFlusher.
            QMutexLocker lock(&flushMutex());
            for (const auto &f : flushers())
                f();
        }
        mark("painted", utf8.constData(), at);
        // The event was already delivered by the direct call above; returning true keeps Qt from
        // delivering it again.
        return true;
    }

private:
    std::set<QString> m_shown, m_painted;
};

void watchWindows()
{
    if (!enabled())
        return;
    mark("app");
    QCoreApplication::instance()->installEventFilter(new WindowWatcher);
}
} // namespace

bool enabled() { return logFile() >= 0; }

int64_t now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void mark(const char *what, const char *name, int64_t at, const char *extra)
{
    if (!enabled())
        return;
    char line[512];
    const int n = std::snprintf(line, sizeof line, "%lld %s%s%s%s%s\n", static_cast<long long>(at), what, *name ? " " : "", name,
                                *extra ? " " : "", extra);
    // snprintf returns the length it wanted, which can exceed the buffer, so the count is capped
    // at 511 bytes.
    if (n > 0 && ::write(logFile(), line, size_t(std::min<int>(n, int(sizeof line) - 1))) < 0) {
        // a mark that cannot be written is lost; the program goes on
    }
}

Span::~Span()
{
    // A begin of 0 means logging was off when the span was made.
    if (m_begin == 0)
        return;
    char end[24];
    std::snprintf(end, sizeof end, "%lld", static_cast<long long>(now()));
    mark("span", m_name, m_begin, end);
}

void addFlusher(std::function<void()> flush)
{
    QMutexLocker lock(&flushMutex());
    flushers().push_back(std::move(flush));
}

} // namespace qor::phase

namespace {
void watchWindowsAtStart() { qor::phase::watchWindows(); }
} // namespace
// Qt calls the function while it constructs the application object, so instance() is already set
// when the filter is installed.
Q_COREAPP_STARTUP_FUNCTION(watchWindowsAtStart)
