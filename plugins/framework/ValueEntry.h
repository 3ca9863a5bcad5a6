#pragma once
#include "automation/VbBool.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qor::forms {
class TextBox;
}

// Numeric fields of the main dialog: a text box shows a value V in display units, the CP mirror
// record holds V times a factor as a 32-bit integer. Ranges are in display units, except for
// markInvalidValue, which works on record values.
namespace qor::framework {

// The number a text box's text begins with ("," read as "."); an empty or non-numeric text is 0.
// A number beyond the range of a double reads as the largest double of its sign.
double leadingValue(const QString &Text, bool CommaAsPoint);

// The numeric value of a box's text as the second-revision dialogs read it: "," read as ".", then
// the plain-decimal reader (blanks ignored, digits with an optional decimal point; no sign, no
// exponent), 0 for a text that begins with no number. A number beyond a double's range reads as the
// largest double, so that a pasted text never fails inside an event.
double plainValue(const QString &Text);

// Value when it lies in Min..Max; else shows message MsgId (text 1411, the value, "is too high" or
// "is too low", Min, Max, the name text NameId and the value set) and returns the bound passed.
double CheckRange(double Value, double Min, double Max, int16_t MsgId, int16_t NameId);

// One step of Box's value by Step, up or down, done whole or not at all and never from a value
// outside Min..Max; the new text formatted with Format ("0", "0.0", ...). Nothing when Box is
// disabled.
void StepTextBoxValue(forms::TextBox &Box, double Min, double Max, VbBool Up, double Step, const QString &Format);

// A record value outside Min..Max sets Invalid and colours Box red; a value inside changes nothing.
void markInvalidValue(forms::TextBox &Box, int32_t Value, int32_t Min, int32_t Max, VbBool &Invalid);

// The text boxes of the values found out of range coloured red and, when there are any, message
// 1420 (as reportCheckedValues): True when `boxes` is empty.
VbBool reportInvalidBoxes(const std::vector<int16_t> &boxes);

// The end of a device's CheckValues: when a value was found invalid, message 1420 (critical stop,
// the dialog's caption as title) and False; otherwise True.
VbBool reportCheckedValues(bool anyInvalid);

// The Invalid argument of IsInRange that names no invalid value.
inline constexpr int32_t kNoInvalidValue = int32_t(0x80000001);

// Whether a record value lies in Min..Max and is not the field's invalid raw value Invalid
// (kNoInvalidValue: the field has none).
VbBool IsInRange(int32_t Value, int32_t Min, int32_t Max, int32_t Invalid);

// Value one Step up (Up non-zero) or down, done whole or not at all: a step that would pass a
// bound, or a Value outside Min..Max, gives Value unchanged.
double StepValue(double Value, double Max, double Min, VbBool Up, double Step);

// V times Factor rounded half to even, held to the 32-bit range.
int32_t deviceValue(double V, int32_t Factor);

// The row of a device's table of value boxes for text-box index `index`; nothing outside it.
template <class Box, std::size_t N>
const Box *boxAt(const std::array<Box, N> &table, int index)
{
    return index < 0 || std::size_t(index) >= N ? nullptr : &table[std::size_t(index)];
}

} // namespace qor::framework
