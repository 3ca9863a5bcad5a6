#pragma once
#include <QString>

// The two lenient readers of the number a text begins with. Neither depends on the locale: the
// decimal separator is always ".". Neither raises an error for a text without a number; both
// read it as 0.
namespace qor::rt {

// The leading number of a text, read as the platform's Val reads it. Blanks, TABs and line feeds
// are ignored wherever they stand ("1 2" reads 12, "- 5" reads -5); then the longest leading
// number: an optional sign, digits with an optional "." and fraction, an optional exponent ("E"
// or "D", either case, with an optional sign), or "&H" and hexadecimal digits (typed as
// NumberScan.h says: "&HFFFF" reads -1, "&H10000" reads 65536). Reading stops at the first
// character that cannot continue the number ("12abc" reads 12, "1.5.3" reads 1.5, "1e" reads 1).
// A number beyond Double's range, or beyond 32 bits after "&H", raises 6 as the platform does.
double readLeadingNumber(const QString &text);

// The numeric value of a text, the plain-decimal reader: blanks ignored wherever they stand, then
// digits with an optional "." and fraction. No sign, no exponent, no "&H": "-5" and "&H10" read 0,
// "2e3" reads 2. A text without a number, the empty text included, reads 0. A number beyond
// Double's range raises 6.
double readPlainDecimal(const QString &text);

} // namespace qor::rt
