#pragma once
#include <QApplication>

// One offscreen application for a library's window tests, on a fixed 1024 x 768 screen
// (15360 x 11520 twips), so that centred places come out the same everywhere.
inline QApplication &offscreenApp()
{
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
