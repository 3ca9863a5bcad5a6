#pragma once
#include "CpMirror.h"

#include <array>
#include <cstdint>
#include <vector>

// The five value boxes of the Configuration page (TextBox 0 to 4): the record field each shows,
// how it is shown, the ranges of typing, leaving and stepping, and the check of the record that
// gates sending and saving.
namespace belrix {

enum class Shown {
    Hundredths, // raw / 100 in the format "0.0"
    Minutes,    // raw \ 600, whole minutes truncated toward zero
    Whole       // raw as a whole number
};

struct ConfigBox {
    int16_t index;
    int32_t CpMirrorRecord::*field;
    Shown shown;
    int32_t factor;            // typed value to field
    bool decimal;              // the decimal key filter, else the integer one
    double colourMin, colourMax; // red outside while typing
    double leaveMin, leaveMax;   // clamped with message 1405 when the box is left
    double stepMax, step;        // stepping stays within 0..stepMax
    int16_t nameId;            // the label's caption, the box's Tag and the name in message 1405
    int16_t maxLength;
};

inline constexpr int kBoxCount = 5;
const std::array<ConfigBox, kBoxCount> &configBoxes();
// The box of an index; nothing above 4.
const ConfigBox *configBox(int index);

// What the box shows of its field's raw value.
QString shownText(const ConfigBox &box, int32_t raw);
// A shown value written back into its box: "0.0" for the decimal boxes, a plain number otherwise.
QString boxText(const ConfigBox &box, double value);

// The boxes of the record's fields that fail the raw check, in the order checked: minSendTime,
// maxSendTime, minDeltaTemp, offsetTemp, Gain multiplier.
std::vector<int16_t> invalidBoxes(const CpMirrorRecord &record);

} // namespace belrix
