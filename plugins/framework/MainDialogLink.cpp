/*
 * Keeps one pointer to the registered dialog, null at first, in a function-local static; setting,
 * reading and progress calls share it without owning it.
 */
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

void dialogProgress(int16_t value)
{
    if (value == -1)
        return;
    if (MainDialogFrame *d = current())
        d->setProgressBarValue(value);
}

} // namespace qor::framework
