#pragma once
#include <cstdint>

namespace qor::framework {
class frmMain_Form;
}

// The dialog's two heights: the design's, which the LED page needs, and the short one of the
// templates without LED functions.
namespace fennick {

inline constexpr float kLedDialogHeight = 5880, kLedStripHeight = 4470, kLedButtonsTop = 4740;
inline constexpr float kShortDialogHeight = 4275, kShortStripHeight = 2500, kShortButtonsTop = 2770;
// The page frames' height in the short dialog: with the emergency page, without any.
inline constexpr float kEmergencyPageHeight = 2040, kLocationOnlyPageHeight = 2070;

// The strip of the buttons OK, Cancel, Apply and Help at `top`, the progress bar at the dialog's
// bottom: after the dialog's height is set.
void placeButtons(qor::framework::frmMain_Form &form, float top);

} // namespace fennick
