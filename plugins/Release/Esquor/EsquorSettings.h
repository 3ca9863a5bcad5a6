#pragma once
#include "PlugInSettings.h"

// What makes the light-sensor program itself among the plug-in programs.
namespace esquor {

qor::framework::PlugInSettings esquorSettings();

} // namespace esquor
