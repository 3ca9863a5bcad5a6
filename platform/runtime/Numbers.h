#pragma once
#include <QChar>
#include <QString>
#include <cstdint>

// Number rules shared by every layer: rounding, range checks (error 6), the user's decimal
// separator, the strict text-to-number conversion of the automation coercions and the general
// number format.
namespace qor::rt {

inline constexpr double kInt16Min = -32768.0, kInt16Max = 32767.0;
inline constexpr double kInt32Min = -2147483648.0, kInt32Max = 2147483647.0;

// Nearest integer, a half to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double v);
// Nearest integer, a half away from zero (2.5 -> 3, -2.5 -> -3).
double roundHalfAway(double v);

// Half to even into a 16- or 32-bit integer; outside the range (or not finite) raises 6.
int16_t toInt16(double v);
int32_t toInt32(double v);
// A 16- or 32-bit integer from a wider integer; outside the range raises 6.
int16_t checkedInt16(int64_t v);
int32_t checkedInt32(int64_t v);
// A Single from a Double; beyond Single's range raises 6.
float toSingle(double v);

// The user's decimal separator, taken from the locale at start-up; tests set it.
QChar decimalSeparator();
void setDecimalSeparator(QChar c);
void resetDecimalSeparatorFromLocale();

// The strict, locale-aware conversion of a whole text into a number (what a coercion of a String
// to a number does): blanks around it, a sign, digits with the user's decimal separator, an
// optional exponent, or "&H"/"&O" and digits (typed as NumberScan.h says: "&HFFFF" is -1). False
// when the text is no number (the caller raises 13) or a number beyond Double's range; an empty
// text is no number. A number too small for a Double reads as 0.
bool parseLocaleNumber(const QString &text, double &out);
// As above, raising 13 for a text that is no number and 6 for a number beyond Double's range
// (or beyond 32 bits after "&H").
double localeNumber(const QString &text);

// A text converted to a 16- or 32-bit integer the way a coercion of a String does (CInt, CLng):
// localeNumber, then half to even. A text that is no number (the empty text included) raises 13,
// a number outside the range raises 6.
int16_t textToInt16(const QString &text);
int32_t textToInt32(const QString &text);

// The general number format: up to `digits` significant digits, no trailing zeros, no leading
// blank, "-" for negatives, the user's decimal separator (or `separator`); an exponent form
// ("1E+20") beyond.
QString formatGeneral(double v, int digits = 15);
QString formatGeneral(double v, int digits, QChar separator);

} // namespace qor::rt
