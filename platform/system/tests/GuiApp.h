#pragma once
#include <QGuiApplication>

// One offscreen application for the tests that draw (printing, pictures as pixmaps).
inline void ensureGuiApp()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "system_tests";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}
