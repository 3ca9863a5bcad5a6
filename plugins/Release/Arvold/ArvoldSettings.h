#pragma once
#include "PlugInSettings.h"

// What makes the light-controller program itself among the plug-in programs.
namespace arvold {

qor::framework::PlugInSettings arvoldSettings();

} // namespace arvold
