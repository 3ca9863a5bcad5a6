/*
 * Turns the text of the dialog's number boxes into record integers and keeps the values in range.
 * Text is read as a double by one of two readers, then stored as value times factor, stepped, or
 * checked against bounds. Storing accepts a value outside its bounds and passes it on for
 * colouring; correction with a message, stepping and the check of record values are separate
 * calls. Failed checks are shown by red text, a message box or both.
 */
#include "ValueEntry.h"

#include "LibraryRef.h"
#include "M_Resources.h"
#include "Qor_StrUtl.h"
#include "Qor_WinUtl.h"
#include "SessionState.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/Dialogs.h"
#include "forms/Labels.h"
#include "runtime/NumberFormats.h"
#include "runtime/NumberReaders.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <limits>

namespace qor::framework {

namespace {
constexpr int32_t kRed = 255;

// The decimals of a number format such as "0", "#0" or "0.00".
int decimalsOf(const QString &format)
{
    // For "0.00" the size is 4 and the point is at 1, which gives 4 - 1 - 1 = 2 decimals; "#0" has
    // no point and gives 0.
    const int point = format.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(format.size() - point - 1);
}
} // namespace

namespace {
// A box's text read by `reader`, "," first taken as "." when asked. Pasted text such as "9e999"
// lies beyond a double: it counts as the largest value of its sign, so that it is shown out of
// range and corrected, instead of failing in an event.
double readBoxText(const QString &Text, bool CommaAsPoint, double (*reader)(const QString &))
{
    QString text = Text;
    if (CommaAsPoint)
        text = library(plugIn().gStrUtl).QorGetCommaValue(text);
    try {
        return reader(text);
    } catch (const VbError &e) {
        // Only an overflow has a sensible substitute; another error is passed on unchanged.
        if (e.number() != ErrNo::Overflow)
            throw;
        // Trimmed first, so that blanks in front of the minus sign do not turn a huge negative
        // number into a positive one.
        const bool negative = text.trimmed().startsWith(QLatin1Char('-'));
        const double largest = std::numeric_limits<double>::max();
        return negative ? -largest : largest;
    }
}
} // namespace

double leadingValue(const QString &Text, bool CommaAsPoint) { return readBoxText(Text, CommaAsPoint, &rt::readLeadingNumber); }

double plainValue(const QString &Text) { return readBoxText(Text, true, &rt::readPlainDecimal); }

int32_t deviceValue(double V, int32_t Factor)
{
    // The clamp must come before the conversion, which could not hold a larger product. With
    // factor 10, 1e10 becomes 1e11 and is held at the upper 32-bit bound; even a product that
    // overflows to infinity ends there.
    const double product = std::clamp(V * double(Factor), rt::kInt32Min, rt::kInt32Max);
    return rt::toInt32(product);
}

double CheckRange(double Value, double Min, double Max, int16_t MsgId, int16_t NameId)
{
    // `which` picks the wording of the message: 1 for too high, 2 for too low. With bounds 0 and
    // 100, a Value of 120 sets which = 1 and returns 100, while 100 itself passes without a
    // message.
    double setTo = Value;
    int16_t which = 0;
    if (Value > Max) {
        setTo = Max;
        which = 1;
    } else if (Value < Min) {
        setTo = Min;
        which = 2;
    } else {
        return Value;
    }
    const QString text = fillPlaceHolders(gLoadResString(MsgId, 1),
                                          {Variant(gLoadResString(1411, 1)), Variant(Value),
                                           Variant(gLoadResString(1410, which)), Variant(Min), Variant(Max),
                                           Variant(gLoadResString(NameId, 1)), Variant(setTo)});
    forms::msgBox(text, forms::MsgBoxStyle::OKOnly | forms::MsgBoxStyle::Exclamation, dialogCaption());
    return setTo;
}

void StepTextBoxValue(forms::TextBox &Box, double Min, double Max, VbBool Up, double Step, const QString &Format)
{
    if (!Box.enabled())
        return;
    const double v = leadingValue(Box.text(), true);
    // StepValue takes Max before Min, the reverse of this method's own parameters.
    const double next = StepValue(v, Max, Min, Up, Step);
    // An unchanged value means that the step was refused. The text is then left as typed and not
    // even reformatted.
    if (next == v)
        return;
    Box.setText(rt::formatFixed(next, decimalsOf(Format)).trimmed());
}

VbBool reportInvalidBoxes(const std::vector<int16_t> &boxes)
{
    // All boxes are coloured before the single message opens, so the user sees every wrong value
    // while reading it.
    for (int16_t box : boxes)
        frmMain().TextBox(box).setForeColor(kRed);
    return reportCheckedValues(!boxes.empty());
}

VbBool reportCheckedValues(bool anyInvalid)
{
    if (!anyInvalid)
        return VbTrue;
    forms::msgBox(gLoadResString(1420, 1), forms::MsgBoxStyle::Critical, frmMain().caption());
    return VbFalse;
}

void markInvalidValue(forms::TextBox &Box, int32_t Value, int32_t Min, int32_t Max, VbBool &Invalid)
{
    traced({QStringLiteral("M_LcaPlugIn"), QStringLiteral("markInvalidValue"),
            QStringLiteral("[M_LcaPlugIn] Public Sub markInvalidValue()")},
           [&](auto &f) {
               f.step(1, [&] {
                   // Invalid is only ever set here, not cleared, so one flag can collect the
                   // result of many calls. The caller has to start it as False.
                   if (Value < Min || Value > Max) {
                       Invalid = VbTrue;
                       Box.setForeColor(kRed);
                   }
               });
           });
}

void frmMain_Form::StoreTextValue(int16_t Index, int32_t &Field, int32_t Factor, double Min, double Max)
{
    forms::TextBox &box = TextBox(Index);
    const double v = leadingValue(box.text(), true);
    ObjectRef boxRef = box.shared_from_this();
    Variant value(v), min(Min), max(Max);
    library(plugIn().gWinUtl).QorSetTextBoxColor(boxRef, value, min, max);
    // Min and Max serve the colouring alone: a value outside them is stored too, held only to 32
    // bits. "12,5" with factor 10 is stored as 125.
    Field = deviceValue(v, Factor);
    // Outside a fill of the pages, this is the user's entry: the field's value is known.
    plugIn().unreadFields.entered(&Field);
}

void frmMain_Form::ValidateTextValue(int16_t Index, double Min, double Max, int16_t MsgId, int16_t NameId)
{
    // An empty box becomes "0" and is then checked like any entry, so with Min = 1 it brings the
    // message and ends as 1. The text is written back as a whole number, so decimals do not
    // survive.
    forms::TextBox &box = TextBox(Index);
    if (box.text().isEmpty())
        box.setText(QStringLiteral("0"));
    const double v = leadingValue(box.text(), false);
    const double r = CheckRange(v, Min, Max, MsgId, NameId);
    box.setText(rt::formatWhole(r).trimmed());
}

VbBool IsInRange(int32_t Value, int32_t Min, int32_t Max, int32_t Invalid)
{
    // Tested before the bounds, because a field's invalid raw value may lie inside Min..Max.
    if (Invalid != kNoInvalidValue && Value == Invalid)
        return VbFalse;
    return VbBool::fromBool(Min <= Value && Value <= Max);
}

double StepValue(double Value, double Max, double Min, VbBool Up, double Step)
{
    if (Value < Min || Value > Max)
        return Value;
    // Any non-zero Up steps up: a caller's 1 is as true as -1.
    const double next = Up.isTrue() ? Value + Step : Value - Step;
    // A step is not shortened to fit: 95 plus 10 with Max = 100 stays 95 and does not become 100.
    return next < Min || next > Max ? Value : next;
}

} // namespace qor::framework
