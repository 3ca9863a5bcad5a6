#pragma once
#include "automation/Dispatch.h"

// Member ids of the outside progress bar on the splash window, reached late-bound.
namespace iskel::bar {
inline constexpr qor::DispId FillColor = 0x68030000;
inline constexpr qor::DispId TextColor = 0x68030005;
inline constexpr qor::DispId Value = 0x68030006;
inline constexpr qor::DispId Max = 0x68030007;
inline constexpr qor::DispId Min = 0x68030008;
inline constexpr qor::DispId Text = 0x68030009;
inline constexpr qor::DispId BackColor = 0x6803000A;
inline constexpr qor::DispId Font = qor::DispIdFont;
} // namespace iskel::bar
