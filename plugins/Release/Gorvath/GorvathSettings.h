#pragma once
#include "PlugInSettings.h"

// What makes the push button program itself among the plug-in programs.
namespace gorvath {

qor::framework::PlugInSettings gorvathSettings();

} // namespace gorvath
