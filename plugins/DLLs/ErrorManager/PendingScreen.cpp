/*
 * Answers a request for the production screen by raising CantCreateObject.
 */
#include "ErrorUi.h"
#include "frmError.h"
namespace kestrom {
ErrorUi &productionErrorUi() { qor::raiseError(qor::ErrNo::CantCreateObject); }
}
