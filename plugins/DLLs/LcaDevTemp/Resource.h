#pragma once
#include <QString>
#include <cstdint>

namespace qor::lcadvt {

// Entry Number + Base of the library's string table, cut at "|" and the Part-th piece taken (a
// Part of 0 counts as 1). Never raises: a missing entry gives "".
QString GetResourceText(int16_t Number, int16_t Base, int16_t Part = 1);

} // namespace qor::lcadvt
