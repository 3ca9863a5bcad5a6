#pragma once
#include "PlugInSettings.h"

// What makes the network node object program itself among the plug-in programs.
namespace fennick {

qor::framework::PlugInSettings fennickSettings();

} // namespace fennick
