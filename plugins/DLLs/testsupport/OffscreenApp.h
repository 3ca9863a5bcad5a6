#pragma once
#include <QApplication>

// One offscreen application for a library's window tests, on a fixed 1024 x 768 screen
// (15360 x 11520 twips), so that centred places come out the same everywhere. A platform plugin
// and a screen size named in the environment are kept: the drawing tests also run on an X display.
inline QApplication &offscreenApp()
{
    static QApplication *app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!qEnvironmentVariableIsSet("QOR_SCREEN_SIZE"))
            qputenv("QOR_SCREEN_SIZE", "1024x768");
        static int argc = 1;
        static char name[] = "window_tests";
        static char *argv[] = {name, nullptr};
        auto *created = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return created;
    }();
    return *app;
}
