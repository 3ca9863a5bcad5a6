#pragma once
#include <QApplication>

// The one application object of the test program (the form needs a widget application).
inline QApplication &testApplication()
{
    static int argc = 1;
    static char name[] = "catalogue_tests";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}
