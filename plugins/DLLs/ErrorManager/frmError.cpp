#include "ErrorUi.h"

#include "automation/VbError.h"

namespace kestrom {

ErrorUi &productionErrorUi() { qor::raiseError(qor::ErrNo::CantCreateObject); }

} // namespace kestrom
