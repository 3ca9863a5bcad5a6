#pragma once
#include "PlugInSettings.h"

// What makes the infrared receiver program itself among the plug-in programs.
namespace dumbrel {

qor::framework::PlugInSettings dumbrelSettings();

} // namespace dumbrel
