#include "MainDialogLink.h"

namespace qor::framework {

namespace {
MainDialogFrame *&current()
{
    static MainDialogFrame *dialog = nullptr;
    return dialog;
}
} // namespace

void setMainDialog(MainDialogFrame *dialog) { current() = dialog; }
MainDialogFrame *mainDialog() { return current(); }

} // namespace qor::framework
