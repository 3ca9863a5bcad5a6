#pragma once
#include <cstdint>

// The key filter of the dialogs' value boxes, run by their KeyPress handlers.
namespace qor::framework {

enum class NumberKeys {
    Digits,         // 0 to 9, backspace and character 47
    DigitsAndMinus, // as Digits, and "-"
    Decimal         // as Digits, and ","
};

// With Ctrl alone held (the dialog's shift state 2) every key passes; otherwise KeyAscii keeps only
// what `keys` allows, and 0 drops the key.
void filterNumberKey(int16_t &KeyAscii, NumberKeys keys = NumberKeys::Digits);

} // namespace qor::framework
