/*
 * Walks a fixed sequence of text boxes, flags and option groups and compares the raw record fields
 * behind them with their limits. checkOrder builds the sequence; invalidMarks looks up each
 * entry's field and limits in the control tables and collects the indexes of the controls that
 * fail. The record is only read, and repeated calls share nothing but the sequence.
 */
#include "RecordCheck.h"

#include "Choices.h"
#include "ValueBoxes.h"

#include <variant>

namespace arvold {

namespace {
struct TextBoxCheck { int16_t index; };
struct FlagCheck { int16_t index; };
struct GroupCheck { GroupId group; };
using Check = std::variant<TextBoxCheck, FlagCheck, GroupCheck>;

std::vector<Check> checkOrder()
{
    std::vector<Check> order{TextBoxCheck{0}, FlagCheck{0}, FlagCheck{1}, TextBoxCheck{1}, TextBoxCheck{2},
                             TextBoxCheck{3}, GroupCheck{OccupancyApplication}};
    for (int16_t i = 4; i <= 7; ++i)
        order.push_back(TextBoxCheck{i});
    order.push_back(GroupCheck{OccupancyOperationMode});
    order.push_back(GroupCheck{DaylightApplication});
    // The daylight switch-on and switch-off flags with the boxes they enable.
    order.push_back(FlagCheck{2});
    order.push_back(TextBoxCheck{8});
    order.push_back(TextBoxCheck{9});
    order.push_back(FlagCheck{3});
    // Box 13 stands before box 12, so when both fail, 13 comes first in textBoxes.
    for (int16_t i : {10, 11, 13, 12})
        order.push_back(TextBoxCheck{i});
    for (int16_t i = 14; i <= 17; ++i)
        order.push_back(FlagCheck{i});
    for (int16_t i = 14; i <= 18; ++i)
        order.push_back(TextBoxCheck{i});
    for (int16_t i = 19; i <= 22; ++i)
        order.push_back(FlagCheck{i});
    for (int16_t i = 19; i <= 24; ++i)
        order.push_back(TextBoxCheck{i});
    order.push_back(GroupCheck{ManualApplication});
    order.push_back(TextBoxCheck{25});
    return order;
}
} // namespace

InvalidMarks invalidMarks(const CpMirrorRecord &r)
{
    static const std::vector<Check> order = checkOrder();
    InvalidMarks marks;
    for (const Check &c : order) {
        if (auto *t = std::get_if<TextBoxCheck>(&c)) {
            // Dereferenced without a test, so checkOrder may hold only text box indexes that have
            // a row, 0 to 25.
            const ValueBox &b = *valueBox(t->index);
            double v = r[b.field];
            // Both ends are inclusive and in device units. With DaylightMaxLuxLevel 300 and
            // DaylightMaintainedLuxLevel 400, box 13 alone fails, since box 12's record minimum is
            // a fixed 0.
            if (v < b.recordMin.valueIn(r) || v > b.recordMax.valueIn(r))
                marks.textBoxes.push_back(t->index);
        } else if (auto *fc = std::get_if<FlagCheck>(&c)) {
            if (!choiceValid(r[flagBox(fc->index)->field], kFlagOff))
                marks.checkBoxes.push_back(fc->index);
        } else {
            // The GroupId value is the position in optionGroups(), so the two orders must agree.
            const OptionGroup &g = optionGroups()[size_t(std::get<GroupCheck>(c).group)];
            bool valid = true;
            for (int field : g.fields)
                valid = valid && choiceValid(r[field], g.top);
            if (!valid)
                marks.optionButtons.insert(marks.optionButtons.end(), g.buttons.begin(), g.buttons.end());
        }
    }
    return marks;
}

} // namespace arvold
