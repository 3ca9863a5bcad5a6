// Sorvin: registers catalogue files. The command line holds two texts separated by ";"; they go
// to the outside catalogue class, and the program ends by itself.
#include "UnhandledError.h"
#include "frmRegCat.h"

#include "forms/Dialogs.h"
#include "runtime/App.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qor::App::setArguments(argc, argv);
    qor::App::setTitle(QStringLiteral("Sorvin"));
    qor::forms::setApplicationTitle(qor::App::title());
    try {
        sorvin::frmRegCat form;
        form.load();
    } catch (const qor::VbError &e) {
        sorvin::showUnhandledError(e);
        return 1;
    }
    return 0;
}
