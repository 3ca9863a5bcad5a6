#pragma once
#include "PlugInSettings.h"

// What makes the occupancy sensor program itself among the plug-in programs.
namespace hemlar {

qor::framework::PlugInSettings hemlarSettings();

} // namespace hemlar
