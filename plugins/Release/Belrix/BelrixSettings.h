#pragma once
#include "PlugInSettings.h"

// What makes the temperature sensor program itself among the plug-in programs.
namespace belrix {

qor::framework::PlugInSettings belrixSettings();

} // namespace belrix
