#pragma once
#include <QChar>
#include <QString>
#include <cstdint>

// Hexadecimal digits of bytes and characters.
namespace qor::rt {

// A byte as two upper-case hexadecimal digits, with a leading "0" below 16 (10 -> "0A").
QString hexByte(uint8_t code);
// The same with lower-case digits (10 -> "0a").
QString hexByteLower(uint8_t code);
// The value of one hexadecimal digit of either case, -1 for any other character.
int hexDigitValue(QChar c);

} // namespace qor::rt
