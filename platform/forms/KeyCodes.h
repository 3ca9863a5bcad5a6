#pragma once
#include <QKeyEvent>
#include <cstdint>

// The platform's keyboard numbers: key codes (virtual keys: 38 up, 40 down, 65..90 letters, ...),
// the Shift argument (1 Shift, 2 Ctrl, 4 Alt, summed) and KeyAscii (code page 1252 codes, with the
// control codes 8 backspace, 13 enter, 27 escape and Ctrl+letter = 1..26).
namespace qor::forms {

namespace Shift {
inline constexpr int16_t ShiftKey = 1;
inline constexpr int16_t Ctrl = 2;
inline constexpr int16_t Alt = 4;
} // namespace Shift

int16_t shiftState(Qt::KeyboardModifiers mods);
int16_t keyCodeOf(const QKeyEvent &e);
// 0 when the key gives no character.
int16_t keyAsciiOf(const QKeyEvent &e);
// The text a (possibly rewritten) KeyAscii types.
QString textOfKeyAscii(int16_t keyAscii);
// The Qt key that types a KeyAscii (for the synthetic event of a rewritten key).
int qtKeyOfKeyAscii(int16_t keyAscii);

} // namespace qor::forms
