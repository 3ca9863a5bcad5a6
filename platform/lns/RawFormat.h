#pragma once
#include <QByteArray>
#include <QString>

// Value texts of CPs and NVs in the formats the object server offers:
//  "RAW"     the bytes as decimal numbers, most significant first, separated by single TABs,
//            no TAB at either end ("1\t44" for two bytes holding 300);
//  "RAW_HEX" two upper-case hexadecimal digits per byte, each pair followed by a TAB ("01\t2C\t");
//  ""        the default format; it renders as "RAW" does.
// Any other format text is kept verbatim by the objects and renders as the default.
namespace qor::lns {

enum class ValueFormat { Default, Raw, RawHex };

ValueFormat formatOf(const QString &format);
QString formatValue(const QByteArray &bytes, ValueFormat format);

// The bytes of a value text for a value of `size` bytes. Raises the LNS invalid-value error for a
// field outside 0..255, a wrong number of fields, a non-number or odd hex digits. RAW_HEX accepts
// lower-case digits, a missing last TAB and trailing NUL characters; a shorter RAW_HEX value is
// padded with zero bytes.
QByteArray parseValue(const QString &text, ValueFormat format, int size);

} // namespace qor::lns
