// Selecting combo-box entries and colouring text and check boxes by a value's range.
#include "WinUtl.h"

#include "runtime/NumberFormats.h"

#include <optional>

using namespace qor;

namespace {
constexpr int32_t kWindowText = int32_t(0x80000008);
constexpr int32_t kButtonText = int32_t(0x80000012);
constexpr int32_t kRed = 255;

// Selects the first entry for which `matches(index)` holds, or none.
template <class Match>
void selectFirst(Dispatch &combo, Match &&matches)
{
    int32_t count = combo.get(QStringLiteral("ListCount")).toInt32();
    int32_t selected = -1;
    for (int32_t i = 0; i < count; ++i) {
        if (matches(i)) {
            selected = i;
            break;
        }
    }
    combo.put(QStringLiteral("ListIndex"), Variant(selected));
}

Variant indexed(Dispatch &o, const char *member, int32_t index)
{
    Args args{Variant(index)};
    return o.get(QString::fromLatin1(member), args);
}

// a <= b by the comparison rules of variants; nullopt when either is Null. Empty counts as 0
// against a number and as "" against a text; a number is less than a text.
std::optional<bool> lessOrEqual(const Variant &a, const Variant &b)
{
    if (a.isNull() || b.isNull())
        return std::nullopt;
    bool aText = a.isString() || (a.isEmpty() && b.isString());
    bool bText = b.isString() || (b.isEmpty() && a.isString());
    if (aText && bText)
        return a.toString() <= b.toString();
    if (aText != bText)
        return bText;
    return a.toDouble() <= b.toDouble();
}

bool inRange(const Variant &value, const Variant &min, const Variant &max)
{
    return lessOrEqual(min, value).value_or(false) && lessOrEqual(value, max).value_or(false);
}

// A number as text with "." as the decimal point, whatever the user's setting, without a
// leading blank.
QString numberText(const Variant &v)
{
    return rt::shortestDecimal(v.toDouble(), v.type() == Variant::Type::Single ? 7 : 15);
}

void colourByRange(Dispatch &box, const Variant &value, const Variant &min, const Variant &max)
{
    box.put(QStringLiteral("ForeColor"), Variant(inRange(value, min, max) ? kWindowText : kRed));
}
} // namespace

void WinUtl::QorSetComboBoxText(ObjectRef &ComboBoxControl, QString &Text)
{
    Dispatch &combo = object(ComboBoxControl);
    selectFirst(combo, [&](int32_t i) { return indexed(combo, "List", i).toString() == Text; });
}

void WinUtl::QorSetComboBoxItemData(ObjectRef &ComboBoxControl, int32_t &ItemData)
{
    Dispatch &combo = object(ComboBoxControl);
    selectFirst(combo, [&](int32_t i) { return indexed(combo, "ItemData", i).toDouble() == double(ItemData); });
}

void WinUtl::QorSetTextBox(ObjectRef &Box, Variant &Value, Variant &Min, Variant &Max)
{
    Dispatch &box = object(Box);
    colourByRange(box, Value, Min, Max);
    box.put(QStringLiteral("Text"), Variant(numberText(Value)));
}

void WinUtl::QorSetTextBoxColor(ObjectRef &Box, Variant &Value, Variant &Min, Variant &Max)
{
    colourByRange(object(Box), Value, Min, Max);
}

void WinUtl::QorSetCheckBox(ObjectRef &Box, int32_t &Value, int32_t &Checked)
{
    Dispatch &box = object(Box);
    if (Value < 0 || Value > 1) {
        box.put(QStringLiteral("ForeColor"), Variant(kRed));
        box.put(QStringLiteral("Value"), Variant(int16_t(0)));
        return;
    }
    box.put(QStringLiteral("ForeColor"), Variant(kButtonText));
    box.put(QStringLiteral("Value"), Variant(int16_t(Value == Checked ? 1 : 0)));
}
