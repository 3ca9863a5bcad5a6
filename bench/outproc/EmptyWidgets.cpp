// An empty Qt Widgets program, the yardstick of the benchmarks. Without arguments it says "ready"
// once its event loop runs, then ends. With --paint it shows an empty window, says
// "painted <CLOCK_MONOTONIC ns>" once the window's first paint is done, and ends when its input
// gives a line or ends (so that its memory can be read while the window is open).
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {
long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// A window is painted while its first expose event is handled.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (m_done || !obj->isWindowType() || e->type() != QEvent::Expose)
            return false;
        m_done = true;
        obj->event(e);
        std::printf("painted %lld\n", monotonicNs());
        std::fflush(stdout);
        return true;
    }

private:
    bool m_done = false;
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!app.arguments().contains(QStringLiteral("--paint"))) {
        QTimer::singleShot(0, &app, [] {
            std::puts("ready");
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        return app.exec();
    }
    app.installEventFilter(new FirstPaint);
    QWidget window;
    window.resize(640, 480);
    window.show();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    return app.exec();
}
