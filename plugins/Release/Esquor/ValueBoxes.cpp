/*
 * Looks up a value box's fixed facts by index and layout, building the row afresh on each call,
 * and gives numbers their box text.
 */
#include "ValueBoxes.h"

#include "runtime/NumberFormats.h"

namespace esquor {

std::optional<ValueBox> valueBox(int16_t index, Layout layout)
{
    using Range = std::pair<int32_t, int32_t>;
    const bool site = layout == Layout::SiteCalibration;
    switch (index) {
    case 0:
        // Entry limits times the factor give the record range: 100 x 2 = 200.
        return ValueBox{0, MinDeltaLevel, 2, 0, 100, 1402, 1031, Range{0, 200}};
    case 1:
        return ValueBox{1, MinSendTime, 10, 1, 100, 1403, 1032, Range{1, 1000}};
    case 2:
        return ValueBox{2, MaxSendTime, 10, 1, 300, 1403, 1033, Range{1, 3000}};
    case kFieldCalibrationBox:
        // The site layout takes entries up to 65535 and sets no record range.
        if (site)
            return ValueBox{3, FieldCalibration, 1, 1, 65535, 1404, 1034, std::nullopt};
        return ValueBox{3, FieldCalibration, 1, 1, 3000, 1406, 1041, Range{1, 3000}};
    case kReflectionBox:
        // 50 % is 10000 in the field.
        return ValueBox{4, ReflectionFactor, 200, 0, 100, 1402, 1030, std::nullopt};
    case kFactoryCalibrationBox:
        return ValueBox{5, FactoryCalibration, 1, 0, 65535, 1405, 1040, std::nullopt};
    default:
        return std::nullopt;
    }
}

QString numberText(double value) { return qor::rt::shortestDecimal(value); }

} // namespace esquor
