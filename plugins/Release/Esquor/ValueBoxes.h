#pragma once
#include "EsquorRecord.h"
#include "SensorCps.h"

#include <QString>
#include <cstdint>
#include <optional>

// The light sensor's value boxes (TextBox 0 to 5): the record field each shows, the factor between
// the shown value and the field, the ranges and the range message, some of them by layout.
namespace esquor {

inline constexpr int16_t kValueBoxCount = 6;
inline constexpr int16_t kFieldCalibrationBox = 3, kReflectionBox = 4, kFactoryCalibrationBox = 5;

struct ValueBox {
    int16_t index;
    int field;
    int32_t factor;      // field = shown value x factor
    double entryMin, entryMax; // while typing, stepping and leaving the box, in shown units
    int16_t templateId;  // the range message on leaving
    int16_t nameId;      // the field's name in that message
    // What CheckValues accepts in the record, in device units; none where it does not test.
    std::optional<std::pair<int32_t, int32_t>> recordRange;
};

// Box `index` as the layout has it; none for other indexes.
std::optional<ValueBox> valueBox(int16_t index, Layout layout);

// A box's text for a field value: the shortest decimal form, no zero before the point (5/10 -> ".5").
QString numberText(double value);

} // namespace esquor
