// The production screen side of the error manager: the error dialog, the screen's mouse pointer
// and the system beep.
#include "ErrorUi.h"
#include "frmError.h"

#include "forms/Forms.h"

#include <QApplication>

namespace kestrom {

namespace {
class ScreenUi : public ErrorUi {
public:
    void resetMousePointer() override { qor::forms::Screen::setMousePointer(0); }
    void beep() override { QApplication::beep(); }
    ErrorDialog &dialog() override { return errorDialog(); }
};
} // namespace

ErrorUi &productionErrorUi()
{
    static ScreenUi ui;
    return ui;
}

} // namespace kestrom
