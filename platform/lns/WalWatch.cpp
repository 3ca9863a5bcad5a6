#include "lns/WalWatch.h"

#include <QFile>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <map>
#include <memory>
#include <sys/inotify.h>
#include <unistd.h>

namespace qor::lns {

// The process's one inotify descriptor and its watches. Events are read whenever anyone asks
// (generation()) and whenever the descriptor becomes readable in the event loop; each read moves
// the generation of the watches written and wakes their owners through the event loop.
struct WalWatch::Shared {
    struct Watch {
        int refs = 0;
        uint64_t gen = 0;
        bool broken = false; // the file was removed or replaced: this watch sees no more writes
        struct Wake {
            QPointer<QObject> context; // lives in the thread the wake runs in
            std::function<void()> run;
            bool posted = false; // one wake waits in the event loop at most
        };
        std::map<WalWatch *, Wake> wakes;
    };

    QMutex mutex;
    int fd = -1;
    std::map<int, Watch> watches;
    std::unique_ptr<QSocketNotifier> notifier;
    int wakeCount = 0;

    static Shared &instance()
    {
        static Shared *s = new Shared; // lives as long as the process: connections may outlive statics
        return *s;
    }

    // Reads every pending event; the mutex is held.
    void drain()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                return;
            for (ssize_t at = 0; at < n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + e->len);
                if (e->mask & IN_Q_OVERFLOW) {
                    for (auto &[wd, w] : watches)
                        written(wd, w);
                    continue;
                }
                auto it = watches.find(e->wd);
                if (it == watches.end())
                    continue;
                if (e->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF))
                    it->second.broken = true;
                written(it->first, it->second);
            }
        }
    }

    void written(int wd, Watch &w)
    {
        ++w.gen;
        for (auto &[owner, wake] : w.wakes) {
            if (!wake.context || wake.posted)
                continue;
            wake.posted = true;
            QMetaObject::invokeMethod(wake.context, [this, wd, owner = owner] { runWake(wd, owner); }, Qt::QueuedConnection);
        }
    }

    // Runs the wake of `owner` for the watch `wd`, when both are still there.
    void runWake(int wd, WalWatch *owner)
    {
        std::function<void()> run;
        {
            QMutexLocker lock(&mutex);
            auto w = watches.find(wd);
            if (w == watches.end())
                return;
            auto it = w->second.wakes.find(owner);
            if (it == w->second.wakes.end())
                return;
            it->second.posted = false;
            run = it->second.run;
        }
        run();
    }
};

WalWatch::WalWatch(const QString &walPath)
{
    Shared &s = Shared::instance();
    QMutexLocker lock(&s.mutex);
    if (s.fd < 0)
        s.fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (s.fd < 0)
        return;
    m_wd = ::inotify_add_watch(s.fd, QFile::encodeName(walPath).constData(), IN_MODIFY | IN_DELETE_SELF | IN_MOVE_SELF);
    if (m_wd < 0)
        return;
    Shared::Watch &w = s.watches[m_wd];
    if (w.refs++ == 0)
        w.broken = false;
}

WalWatch::~WalWatch()
{
    if (m_wd < 0)
        return;
    onWrite({});
    Shared &s = Shared::instance();
    QMutexLocker lock(&s.mutex);
    auto it = s.watches.find(m_wd);
    if (it != s.watches.end() && --it->second.refs == 0) {
        if (!it->second.broken)
            ::inotify_rm_watch(s.fd, m_wd);
        s.watches.erase(it);
    }
}

bool WalWatch::valid() const
{
    if (m_wd < 0)
        return false;
    Shared &s = Shared::instance();
    QMutexLocker lock(&s.mutex);
    s.drain();
    auto it = s.watches.find(m_wd);
    return it != s.watches.end() && !it->second.broken;
}

uint64_t WalWatch::generation()
{
    if (m_wd < 0)
        return ++m_fallback;
    Shared &s = Shared::instance();
    QMutexLocker lock(&s.mutex);
    s.drain();
    Shared::Watch &w = s.watches[m_wd];
    return w.broken ? ++w.gen : w.gen;
}

void WalWatch::onWrite(std::function<void()> wake)
{
    if (m_wd < 0)
        return;
    Shared &s = Shared::instance();
    QMutexLocker lock(&s.mutex);
    Shared::Watch &w = s.watches[m_wd];
    auto it = w.wakes.find(this);
    if (it != w.wakes.end()) {
        delete it->second.context.data(); // a wake still waiting in the event loop goes with it
        w.wakes.erase(it);
        if (--s.wakeCount == 0)
            s.notifier.reset();
    }
    if (!wake)
        return;
    w.wakes[this] = Shared::Watch::Wake{QPointer<QObject>(new QObject), std::move(wake)};
    if (s.wakeCount++ == 0) {
        s.notifier = std::make_unique<QSocketNotifier>(s.fd, QSocketNotifier::Read);
        QObject::connect(s.notifier.get(), &QSocketNotifier::activated, [&s] {
            QMutexLocker l(&s.mutex);
            s.drain();
        });
    }
}

} // namespace qor::lns
