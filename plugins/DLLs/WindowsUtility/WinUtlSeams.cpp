/*
 * Answers how large the screen is in twips, from a replaceable function when one is set and
 * otherwise from Qt's primary screen.
 */
#include "WinUtlSeams.h"

#include "automation/VbError.h"

#include <QGuiApplication>
#include <QScreen>

namespace qor::winutl {

namespace {
constexpr double kTwipsPerPixel = 15.0;

QSizeF realScreenSize()
{
    // The cast also gives null when no application object exists, so Qt is asked for a screen only
    // under a GUI application.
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
} // namespace

void setScreenSize(ScreenSizeFn fn) { screenSlot() = std::move(fn); }

QSizeF screenSizeTwips() { return screenSlot() ? screenSlot()() : realScreenSize(); }

} // namespace qor::winutl
