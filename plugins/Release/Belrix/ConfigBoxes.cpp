/*
 * Describes the value boxes in one table and turns raw record values into the text they show. A
 * second table holds the raw limits, which are in device units and separate from the typing limits
 * of the boxes.
 */
#include "ConfigBoxes.h"

#include "ValueEntry.h"

#include "runtime/NumberFormats.h"
#include "runtime/Numbers.h"

namespace belrix {

using namespace qor;

namespace {
using R = CpMirrorRecord;
// clang-format off
const std::array<ConfigBox, kBoxCount> kBoxes{{
    {0, &R::minDeltaTemp,   Shown::Hundredths, 100, true,  0, 100,   0, 100,   100,   0.1, 1030, 5},
    {1, &R::minSendTime,    Shown::Minutes,    600, false, 0, 60,    0, 60,    60,    1,   1033, 3},
    {2, &R::maxSendTime,    Shown::Minutes,    600, false, 0, 60,    0, 60,    60,    1,   1036, 3},
    {3, &R::offsetTemp,     Shown::Hundredths, 100, true,  0, 100,   0, 100,   100,   0.1, 1037, 5},
    {4, &R::GainMultiplier, Shown::Whole,      1,   false, 1, 65535, 1, 65535, 65535, 1,   1038, 5},
}};
// clang-format on

struct RawCheck {
    int32_t R::*field;
    int32_t min, max, invalid;
    int16_t box;
};
// The order of these rows is the order in which invalidBoxes reports; the last number is the box
// to mark.
const RawCheck kChecks[] = {
    {&R::minSendTime, 0, 36000, framework::kNoInvalidValue, 1},
    {&R::maxSendTime, 0, 36000, framework::kNoInvalidValue, 2},
    {&R::minDeltaTemp, 0, 32700, 32767, 0},
    {&R::offsetTemp, 0, 32700, 32767, 3},
    {&R::GainMultiplier, 0, 65535, framework::kNoInvalidValue, 4},
};
} // namespace

const std::array<ConfigBox, kBoxCount> &configBoxes() { return kBoxes; }

// The index is used directly as the table position, so each row's first number must equal its
// place in kBoxes.
const ConfigBox *configBox(int index) { return index >= 0 && index < kBoxCount ? &kBoxes[size_t(index)] : nullptr; }

QString shownText(const ConfigBox &box, int32_t raw)
{
    // A raw 250 shows as 2.5 in hundredths, while 1199 tenths of a second show as 1 minute because
    // the integer division drops the rest.
    switch (box.shown) {
    case Shown::Hundredths:
        return rt::formatFixed(raw / 100.0, 1);
    case Shown::Minutes:
        return QString::number(raw / 600);
    case Shown::Whole:
        break;
    }
    return QString::number(raw);
}

QString boxText(const ConfigBox &box, double value)
{
    return box.decimal ? rt::formatFixed(value, 1) : rt::formatGeneral(value);
}

std::vector<int16_t> invalidBoxes(const CpMirrorRecord &record)
{
    std::vector<int16_t> boxes;
    for (const RawCheck &c : kChecks)
        if (!framework::IsInRange(record.*c.field, c.min, c.max, c.invalid).isTrue())
            boxes.push_back(c.box);
    return boxes;
}

} // namespace belrix
