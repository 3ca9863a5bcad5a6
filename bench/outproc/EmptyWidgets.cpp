// An empty Qt Widgets program: says "ready" once its event loop runs, then ends.
#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTimer::singleShot(0, &app, [] {
        std::puts("ready");
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}
