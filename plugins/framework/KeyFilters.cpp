/*
 * Filters a typed character for a value box by handing it, with the main dialog's last shift
 * state, to the keyboard library; the result is written back into the caller's KeyAscii.
 */
#include "KeyFilters.h"

#include "LibraryRef.h"
#include "SessionState.h"
#include "frmMain.h"

#include "Qor_KbdUtl.h"

namespace qor::framework {

namespace {
constexpr int16_t kCtrl = 2;
} // namespace

void filterNumberKey(int16_t &KeyAscii, NumberKeys keys)
{
    const int16_t shift = frmMain().lastShift();
    // An exact comparison: Ctrl together with another modifier gives a different state and is
    // filtered.
    if (shift == kCtrl)
        return;
    Qor_KbdUtl &kbd = library(plugIn().gKbdUtl);
    switch (keys) {
    case NumberKeys::Digits:
        KeyAscii = kbd.QorNumberInput(KeyAscii, shift);
        break;
    case NumberKeys::DigitsAndMinus:
        KeyAscii = kbd.QorNumberInputNeg(KeyAscii, shift);
        break;
    case NumberKeys::Decimal:
        KeyAscii = kbd.QorNumberInputFloat(KeyAscii);
        break;
    }
}

} // namespace qor::framework
