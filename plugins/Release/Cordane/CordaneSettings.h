#pragma once
#include "PlugInSettings.h"

// What makes the eight-channel light controller's program itself among the plug-in programs.
namespace cordane {

qor::framework::PlugInSettings cordaneSettings();

} // namespace cordane
