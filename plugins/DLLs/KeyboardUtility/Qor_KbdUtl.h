#pragma once
#include "automation/Dispatch.h"

#include <cstdint>

// Filters for the key-press event of text boxes: each takes the key stroke's character code and
// returns the code the box receives, 0 to discard the stroke. Shift is the modifier state of the
// stroke (1 Shift, 2 Ctrl, 4 Alt); Ctrl alone (2) lets every key through unchanged. Every number
// filter keeps "/" besides the digits and backspace.
class QOR_AUTOMATION_CLASS Qor_KbdUtl : public qor::AutomationObject {
public:
    // Hexadecimal digits, upper-cased.
    virtual int16_t QorHexInput(int16_t KeyAscii, int16_t Shift) = 0;
    virtual int16_t QorNumberInput(int16_t KeyAscii, int16_t Shift) = 0;
    // Also "-".
    virtual int16_t QorNumberInputNeg(int16_t KeyAscii, int16_t Shift) = 0;
    // Digits, backspace, blank, "+", "-", "/", "(" and ")".
    virtual int16_t QorTelInput(int16_t KeyAscii, int16_t Shift) = 0;
    // Digits and capitals A to Z (lower case is upper-cased), backspace, blank, "-", "/".
    virtual int16_t QorZipCodeInput(int16_t KeyAscii, int16_t Shift) = 0;
    // Everything but "*", ".", "/", ":" and "\".
    virtual int16_t QorLnsNameInput(int16_t KeyAscii, int16_t Shift) = 0;
    // Control codes, digits and the letters A to Z and a to z only.
    virtual int16_t QorLnsNwkNameInput(int16_t KeyAscii, int16_t Shift) = 0;
    // The code's character in upper or lower case by the ANSI code page's rules; 5 for a code
    // outside 0..255.
    virtual int16_t QorUpperCase(int16_t KeyAscii, int16_t Shift) = 0;
    virtual int16_t QorLowerCase(int16_t KeyAscii, int16_t Shift) = 0;
    // Selects the whole text of an object whose type name is "TextBox"; never raises.
    virtual void QorSelectText(qor::ObjectRef &Box) = 0;
    // Decimal numbers typed with ",": digits, backspace, "/", ",". No Ctrl pass-through.
    virtual int16_t QorNumberInputFloat(int16_t KeyAscii) = 0;
    // Also "-".
    virtual int16_t QorNumberInputFloatNeg(int16_t KeyAscii) = 0;
    // FromAscii to ToAscii (both included), backspace and "/". No Ctrl pass-through.
    virtual int16_t QorNumberInputRange(int16_t KeyAscii, int16_t &FromAscii, int16_t &ToAscii) = 0;
};
