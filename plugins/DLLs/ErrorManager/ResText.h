#pragma once
#include <QString>
#include <cstdint>

namespace kestrom {

// Part `part` (from 1; 0 counts as 1) of the "|"-separated text `language` + `n`. The sum is
// formed as a 16-bit number. Every failure (no such entry, an overflowing sum, no string library)
// gives the empty text; this never raises.
QString LoadResText(int16_t n, int16_t language, int16_t part = 1);

// The texts of one language base, as the protocol, the dialog and the messages use them.
class Texts {
public:
    explicit Texts(int16_t language) : m_language(language) {}
    QString operator()(int16_t n, int16_t part = 1) const { return LoadResText(n, m_language, part); }
    // The text with "%1" replaced by `value` through the string library; "" on failure.
    QString withPlaceHolder(int16_t n, const QString &value) const;

private:
    int16_t m_language;
};

} // namespace kestrom
