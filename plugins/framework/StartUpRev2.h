#pragma once
#include "automation/VbBool.h"

#include <cstdint>

// The start-up procedures of the second-revision programs. The program's Main is the framework's
// (M_PlugIn.h), which runs these through the program's settings.
namespace qor::framework::rev2 {

// Prepares the session state and the splash window (its 27 settings in order, then shown) and
// gives the about window its pictures. Unlike the first revision's it sets no back colour and
// always shows the splash window.
void InitApp(VbBool ProgressBarVisible);

// Fills the about window (its caption the raw string 901), shows it modally in FormType and
// returns QorAboutResult; left after a failure it returns QorAboutResultExit.
int32_t ShowAbout(int32_t FormType);

} // namespace qor::framework::rev2
