#pragma once
#include <QChar>
#include <QStringView>

// The syntax of a number at the start of a text, shared by every reader of numbers (the strict
// conversion of the automation coercions, the lenient leading-number reader and the plain-decimal
// reader). Each reader decides what it allows and what it does with the rest of the text.
namespace qor::rt::scan {

enum class Status {
    NoNumber, // the text does not begin with a number
    Ok,       // `value` holds the number of the first `length` characters
    Overflow, // the first `length` characters are a number beyond Double's range or 32 bits (&H)
};

struct Result {
    Status status = Status::NoNumber;
    qsizetype length = 0;
    double value = 0.0;
};

struct DecimalRules {
    QChar point = QLatin1Char('.'); // the decimal separator
    bool sign = true;               // an optional "+" or "-" in front
    bool exponent = true;           // an optional exponent: "E", "e", "D" or "d", a sign, digits
};

// The longest decimal number at the start of `text`: [sign] digits [point [digits]] or
// [sign] point digits, then [exponent]. An exponent letter without digits is not part of the
// number. Digits are ASCII only. A number too small for a Double reads as 0.
Result decimal(QStringView text, const DecimalRules &rules);

// "&H" (or "&h") and hexadecimal digits, or with `octal` also "&O" and octal digits, at the start
// of `text`. The value is typed as the platform types such a number: written with up to four
// hexadecimal digits (or up to six octal digits, at most 177777) it is a 16-bit integer, so
// "&HFFFF" is -1 and "&H8000" is -32768; written with more digits it is a 32-bit integer, so
// "&H0000FFFF" is 65535 and "&HFFFFFFFF" is -1. A value beyond 32 bits is an overflow.
Result prefixed(QStringView text, bool octal);

} // namespace qor::rt::scan
