#pragma once
#include "Qor_FilUtl.h"
#include "Qor_StrUtl.h"

// The library's own objects of the string and file helpers, created on first use and held while
// the library is loaded.
namespace qor::lcadvt {

Qor_StrUtl &strUtl();
Qor_FilUtl &filUtl();

} // namespace qor::lcadvt
