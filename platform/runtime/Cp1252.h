#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

// Code page 1252, the "ANSI" code page of every text that meets a file, the registry, the INI
// reader or a system call. Qt has no codec for it without ICU, so the table is our own.
namespace qor::cp1252 {

// The character of a code 0..255 (Chr). Codes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which the code
// page leaves undefined, map to the C1 control characters of the same number, so every byte
// survives a round trip.
QChar toChar(uint8_t code);
// The code of a character (Asc); characters the code page cannot show become '?' (63).
uint8_t toCode(QChar c);
// Whether the code page has the character.
bool canEncode(QChar c);

// Asc: the code of a text's first character; an empty text raises 5.
int16_t asc(const QString &text);
// Chr: the one-character text of a code 0..255; any other code raises 5.
QString chr(int code);

QString decode(const QByteArray &bytes);
QByteArray encode(const QString &text);

// Upper and lower case by the code page's letters: a-z, and the accented letters
// (0xE0..0xFE except 0xF7 <-> 0xC0..0xDE except 0xD7), plus š/Š, œ/Œ, ž/Ž, ÿ/Ÿ. Other characters
// stay as they are.
QChar upper(QChar c);
QChar lower(QChar c);
QString upper(const QString &s);
QString lower(const QString &s);

} // namespace qor::cp1252
