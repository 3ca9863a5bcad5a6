// Shows the forms layer's demo form. With --once the program ends after the form was first
// shown (its picture is written when QOR_SCREENSHOT_DIR names a folder).
#include "DemoForm.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const bool once = app.arguments().contains(QStringLiteral("--once"));
    qor::forms::DemoForm form;
    form.Unload = [](int16_t &) { QTimer::singleShot(0, qApp, &QApplication::quit); };
    form.show();
    if (once)
        QTimer::singleShot(200, [&] { form.unload(); });
    return app.exec();
}
