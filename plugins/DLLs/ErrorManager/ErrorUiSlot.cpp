/*
 * Holds one process-wide pointer that is not owned: an installed ErrorUi must stay alive until it
 * is replaced.
 */
#include "ErrorUi.h"

namespace kestrom {

ErrorUi &productionErrorUi(); // ErrorScreen.cpp

namespace {
ErrorUi *&installedUi()
{
    static ErrorUi *ui = nullptr;
    return ui;
}
} // namespace

ErrorUi &errorUi() { return installedUi() ? *installedUi() : productionErrorUi(); }
void setErrorUi(ErrorUi *ui) { installedUi() = ui; }

} // namespace kestrom
