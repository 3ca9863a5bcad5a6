#pragma once
#include "forms/Picture.h"

// The about window's own small pictures, drawn in code.
namespace jorvex {

enum class ToolImage { Registry, Exit };
// A 16 x 16 toolbar image: a heap of cubes (registry) or an upward arrow (exit); grey or coloured.
qor::forms::PictureRef toolImage(ToolImage which, bool grey);
// The pointer over the links: a hand with a raised index finger.
qor::forms::PictureRef handPointer();

} // namespace jorvex
