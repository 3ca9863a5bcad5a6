#include "WinUtlSeams.h"

#include "automation/VbError.h"

#include <QGuiApplication>
#include <QScreen>
#include <thread>

namespace qor::winutl {

namespace {
constexpr double kTwipsPerPixel = 15.0;

QSizeF realScreenSize()
{
    QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                          ? QGuiApplication::primaryScreen()
                          : nullptr;
    if (!screen)
        raiseError(ErrNo::ObjectNotSet, QStringLiteral("Screen"), QStringLiteral("No screen is available"));
    QSize px = screen->size();
    return QSizeF(px.width() * kTwipsPerPixel, px.height() * kTwipsPerPixel);
}

ScreenSizeFn &screenSlot()
{
    static ScreenSizeFn fn;
    return fn;
}

PauseClock realClock()
{
    return PauseClock{
        [] { return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()); },
        [](std::chrono::nanoseconds d) { std::this_thread::sleep_for(d); }};
}

PauseClock &clockSlot()
{
    static PauseClock clock = realClock();
    return clock;
}
} // namespace

void setScreenSize(ScreenSizeFn fn) { screenSlot() = std::move(fn); }

QSizeF screenSizeTwips() { return screenSlot() ? screenSlot()() : realScreenSize(); }

void setPauseClock(PauseClock clock)
{
    PauseClock real = realClock();
    clockSlot() = PauseClock{clock.now ? std::move(clock.now) : std::move(real.now),
                             clock.sleep ? std::move(clock.sleep) : std::move(real.sleep)};
}

const PauseClock &pauseClock() { return clockSlot(); }

} // namespace qor::winutl
