#pragma once
#include <QChar>
#include <QString>
#include <cstdint>

// The text forms of numbers besides the general format (Numbers.h).
namespace qor::rt {

// An integer as text (CStr): digits, "-" for negatives, no leading blank.
inline QString cstr(int64_t n) { return QString::number(n); }

// Str: one leading blank for a number that is not negative ("-5", " 27"), "." as the decimal
// point whatever the locale, up to `digits` significant digits (15 for a Double, 7 for a Single),
// no zero before the point (" .5", "-.25") and the exponent form beyond (" 1E+20").
QString str(double v, int digits = 15);

// The shortest decimal form: Str without its leading blank (5/10 -> ".5", 1/8 -> ".125").
QString shortestDecimal(double v, int digits = 15);

// Format with a fixed number of decimals, a half away from zero ("0" and "#0": decimals 0;
// "0.0": decimals 1): 2.5 -> "3", -2.5 -> "-3", 127.5 -> "128". The value is first written with
// 15 significant digits and that decimal form is rounded, so 1.15 with one decimal gives "1.2"
// although its binary value lies just below 1.15. A value that rounds to zero has no minus sign.
// The decimals follow the user's decimal separator unless `separator` is given.
QString formatFixed(double v, int decimals);
QString formatFixed(double v, int decimals, QChar separator);

// Format "0" and "#0" (the same for a single digit place): the whole number, half away from zero.
inline QString formatWhole(double v) { return formatFixed(v, 0); }

} // namespace qor::rt
