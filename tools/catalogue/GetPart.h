#pragma once
#include <QString>
#include <cstdint>

namespace sorvin {

// The Count-th field of Text, fields cut at Separator and counted from 1; "" when the text has
// fewer fields. A Count below 1 becomes 1 and an empty Separator ":", and both corrections are
// written back to the caller. Blanks belong to the fields.
QString GetPart(QString &Text, int16_t &Count, QString &Separator);

} // namespace sorvin
