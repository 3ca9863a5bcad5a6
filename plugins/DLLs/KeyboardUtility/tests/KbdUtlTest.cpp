/*
 * Checks the keyboard filters through the interface, on an object created by the class registry.
 * Two tables of cases, one for filters with a shift state and one for those without, each feed a
 * loop that calls the filter by member pointer and compares the returned code. The range filter is
 * called directly, because its bounds are references and its signature fits neither table. Further
 * tests cover the error for codes outside the code page and the text selection, the latter on
 * script objects that stand for text boxes.
 */
#include "Qor_KbdUtl.h"
#include "RaisedError.h"

#include "automation/ClassRegistry.h"

#include <gtest/gtest.h>

using namespace qor;

namespace {
// Creation by the registered name makes the tests depend on the registration too: a changed name
// breaks them even if the filters still work.
std::shared_ptr<Qor_KbdUtl> makeKbdUtl() { return createObject<Qor_KbdUtl>(QStringLiteral("Qor_KeyboardUtility.Qor_KbdUtl")); }

using ShiftFilter = int16_t (Qor_KbdUtl::*)(int16_t, int16_t);
using PlainFilter = int16_t (Qor_KbdUtl::*)(int16_t);

// One call of a filter with a shift state and the code it must return. The member pointer lets a
// single loop run different filters.
struct ShiftCase {
    // Used only in the failure message, since a member pointer can't be printed as a readable
    // name.
    const char *filter;
    ShiftFilter fn;
    int16_t key, shift, result;
};
struct PlainCase {
    const char *filter;
    PlainFilter fn;
    int16_t key, result;
};

// The values add up as flags, so kCtrlShift is 1 + 2. It is listed to show that only the exact
// value 2 bypasses a filter.
constexpr int16_t kNone = 0, kShift = 1, kCtrl = 2, kCtrlShift = 3, kAlt = 4;
} // namespace

TEST(KbdUtlTest, FiltersWithShiftKeepTheirKeysAndPassEverythingOnCtrlAlone)
{
    auto kbd = makeKbdUtl();
    // Results are written as numbers or characters, whichever reads better; '7' and 55 are the
    // same code. The pair 'a' with kCtrl (97) and 'a' with kCtrlShift (0) pins down that Ctrl must
    // be held alone. For 0xE4 the zip code filter first gets 0xC4 (196) from the conversion, which
    // lies above 90 and is dropped, whereas the LNS name filter doesn't list the code and returns
    // it unchanged.
    const ShiftCase cases[] = {
        {"Number", &Qor_KbdUtl::QorNumberInput, '7', kNone, 55},
        {"Number", &Qor_KbdUtl::QorNumberInput, 'a', kNone, 0},
        {"Number", &Qor_KbdUtl::QorNumberInput, 8, kNone, 8},
        {"Number", &Qor_KbdUtl::QorNumberInput, '/', kNone, 47},
        {"Number", &Qor_KbdUtl::QorNumberInput, '-', kNone, 0},
        {"Number", &Qor_KbdUtl::QorNumberInput, '.', kShift, 0},
        {"Number", &Qor_KbdUtl::QorNumberInput, 'a', kCtrl, 97},
        {"Number", &Qor_KbdUtl::QorNumberInput, 'a', kCtrlShift, 0},
        {"Number", &Qor_KbdUtl::QorNumberInput, 3, kAlt, 0},
        {"NumberNeg", &Qor_KbdUtl::QorNumberInputNeg, '-', kNone, 45},
        {"NumberNeg", &Qor_KbdUtl::QorNumberInputNeg, '0', kNone, 48},
        {"NumberNeg", &Qor_KbdUtl::QorNumberInputNeg, '+', kNone, 0},
        {"Hex", &Qor_KbdUtl::QorHexInput, 'b', kNone, 'B'},
        {"Hex", &Qor_KbdUtl::QorHexInput, 'F', kNone, 'F'},
        {"Hex", &Qor_KbdUtl::QorHexInput, 'g', kNone, 0},
        {"Hex", &Qor_KbdUtl::QorHexInput, '/', kNone, 47},
        {"Hex", &Qor_KbdUtl::QorHexInput, 'b', kCtrl, 'b'},
        {"Tel", &Qor_KbdUtl::QorTelInput, '5', kNone, '5'},
        {"Tel", &Qor_KbdUtl::QorTelInput, 8, kNone, 8},
        {"Tel", &Qor_KbdUtl::QorTelInput, ' ', kNone, ' '},
        {"Tel", &Qor_KbdUtl::QorTelInput, '+', kNone, '+'},
        {"Tel", &Qor_KbdUtl::QorTelInput, '(', kShift, '('},
        {"Tel", &Qor_KbdUtl::QorTelInput, ')', kShift, ')'},
        {"Tel", &Qor_KbdUtl::QorTelInput, '-', kNone, '-'},
        {"Tel", &Qor_KbdUtl::QorTelInput, '/', kNone, '/'},
        {"Tel", &Qor_KbdUtl::QorTelInput, 'j', kNone, 0},
        {"Tel", &Qor_KbdUtl::QorTelInput, 'x', kNone, 0},
        {"Tel", &Qor_KbdUtl::QorTelInput, 'x', kCtrl, 'x'},
        {"ZipCode", &Qor_KbdUtl::QorZipCodeInput, 'z', kNone, 90},
        {"ZipCode", &Qor_KbdUtl::QorZipCodeInput, ' ', kNone, 32},
        {"ZipCode", &Qor_KbdUtl::QorZipCodeInput, '.', kNone, 0},
        {"ZipCode", &Qor_KbdUtl::QorZipCodeInput, 0xE4, kNone, 0}, // "ä" becomes "Ä", no plain capital
        {"LnsName", &Qor_KbdUtl::QorLnsNameInput, ':', kNone, 0},
        {"LnsName", &Qor_KbdUtl::QorLnsNameInput, '\\', kNone, 0},
        {"LnsName", &Qor_KbdUtl::QorLnsNameInput, ' ', kNone, 32},
        {"LnsName", &Qor_KbdUtl::QorLnsNameInput, 0xE4, kNone, 0xE4},
        {"LnsName", &Qor_KbdUtl::QorLnsNameInput, '*', kCtrl, '*'},
        {"LnsNwkName", &Qor_KbdUtl::QorLnsNwkNameInput, ' ', kNone, 0},
        {"LnsNwkName", &Qor_KbdUtl::QorLnsNwkNameInput, '_', kNone, 0},
        {"LnsNwkName", &Qor_KbdUtl::QorLnsNwkNameInput, 8, kNone, 8},
        {"LnsNwkName", &Qor_KbdUtl::QorLnsNwkNameInput, 'q', kNone, 'q'},
        {"LnsNwkName", &Qor_KbdUtl::QorLnsNwkNameInput, 'Z', kNone, 'Z'},
        {"LnsNwkName", &Qor_KbdUtl::QorLnsNwkNameInput, '9', kNone, '9'},
        {"LnsNwkName", &Qor_KbdUtl::QorLnsNwkNameInput, 0xFC, kNone, 0},
        {"UpperCase", &Qor_KbdUtl::QorUpperCase, 'a', kNone, 'A'},
        {"UpperCase", &Qor_KbdUtl::QorUpperCase, 0xE4, kShift, 0xC4},
        {"UpperCase", &Qor_KbdUtl::QorUpperCase, '1', kNone, '1'},
        {"UpperCase", &Qor_KbdUtl::QorUpperCase, 'a', kCtrl, 'a'},
        {"LowerCase", &Qor_KbdUtl::QorLowerCase, 0xC4, kNone, 0xE4},
        {"LowerCase", &Qor_KbdUtl::QorLowerCase, 'Q', kNone, 'q'},
    };
    // The shared pointer is dereferenced first because it offers no ->* operator for member
    // pointers.
    for (const ShiftCase &c : cases)
        EXPECT_EQ(((*kbd).*c.fn)(c.key, c.shift), c.result)
            << c.filter << " key " << c.key << " shift " << c.shift;
}

TEST(KbdUtlTest, FiltersWithoutShiftFilterControlCodesToo)
{
    auto kbd = makeKbdUtl();
    // Code 3 is what Ctrl+C sends as a character. Having no shift parameter, these filters can't
    // tell it from other codes and return 0.
    const PlainCase cases[] = {
        {"Float", &Qor_KbdUtl::QorNumberInputFloat, ',', 44},
        {"Float", &Qor_KbdUtl::QorNumberInputFloat, '.', 0},
        {"Float", &Qor_KbdUtl::QorNumberInputFloat, 3, 0},
        {"Float", &Qor_KbdUtl::QorNumberInputFloat, '/', 47},
        {"Float", &Qor_KbdUtl::QorNumberInputFloat, '-', 0},
        {"FloatNeg", &Qor_KbdUtl::QorNumberInputFloatNeg, '-', 45},
        {"FloatNeg", &Qor_KbdUtl::QorNumberInputFloatNeg, ',', 44},
        {"FloatNeg", &Qor_KbdUtl::QorNumberInputFloatNeg, 8, 8},
        {"FloatNeg", &Qor_KbdUtl::QorNumberInputFloatNeg, 'e', 0},
    };
    for (const PlainCase &c : cases)
        EXPECT_EQ(((*kbd).*c.fn)(c.key), c.result) << c.filter << " key " << c.key;

    // Variables, not literals, because the filter takes its bounds by non-const reference. They
    // span 48 to 52, so '5' (53) is the first code above the range.
    int16_t from = '0', to = '4';
    // Only the first pair spells out its type; the other braces take theirs from it. Backspace and
    // "/" lie outside the bounds and still come back, as the filter adds them itself.
    for (auto [key, result] : {std::pair<int16_t, int16_t>{'5', 0}, {'4', 52}, {'0', 48}, {8, 8}, {'/', 47}, {3, 0}})
        EXPECT_EQ(kbd->QorNumberInputRange(key, from, to), result) << key;
}

TEST(KbdUtlTest, CaseConversionsRaise5ForCodesOutsideTheCodePage)
{
    auto kbd = makeKbdUtl();
    // The two nearest codes outside 0 to 255, one on each side.
    for (int16_t code : {int16_t(-1), int16_t(256)}) {
        EXPECT_EQ(raisedError([&] { kbd->QorUpperCase(code, 0); }), ErrNo::InvalidCall) << code;
        // Shift state 1 is not Ctrl alone, so the conversion still runs and raises.
        EXPECT_EQ(raisedError([&] { kbd->QorLowerCase(code, 1); }), ErrNo::InvalidCall) << code;
        EXPECT_EQ(raisedError([&] { kbd->QorHexInput(code, 0); }), ErrNo::InvalidCall) << code;
        EXPECT_EQ(raisedError([&] { kbd->QorZipCodeInput(code, 0); }), ErrNo::InvalidCall) << code;
        // With Ctrl alone the code is returned before any conversion, so even an invalid one
        // raises nothing.
        EXPECT_EQ(kbd->QorUpperCase(code, kCtrl), code);
        // The number filter converts nothing: an invalid code is merely in none of its ranges and
        // gives 0.
        EXPECT_EQ(kbd->QorNumberInput(code, 0), 0);
    }
}

TEST(KbdUtlTest, SelectTextSelectsAllOfATextBoxAndLeavesOtherObjectsAlone)
{
    auto kbd = makeKbdUtl();
    // The selection starts at 3 with length 1, different from the expected 0 and 5, so the test
    // can pass only if both properties are written. The numbers 1 to 3 are the ids by which
    // value() reads them back.
    auto makeBox = [](const char *type) {
        auto box = std::make_shared<ScriptObject>(type);
        box->defineProperty(1, "Text", Variant("Hallo"));
        box->defineProperty(2, "SelStart", Variant(int32_t(3)));
        box->defineProperty(3, "SelLength", Variant(int32_t(1)));
        return box;
    };
    auto textBox = makeBox("TextBox");
    ObjectRef ref = textBox;
    kbd->QorSelectText(ref);
    EXPECT_EQ(textBox->value(2).toInt32(), 0);
    EXPECT_EQ(textBox->value(3).toInt32(), 5);

    // The lower-case "textbox" shows that the type name is compared with regard to case.
    for (const char *type : {"Label", "ComboBox", "textbox"}) {
        auto other = makeBox(type);
        ObjectRef otherRef = other;
        kbd->QorSelectText(otherRef);
        // The log has to stay empty because the type check returns before any property is read or
        // written.
        EXPECT_TRUE(other->log().isEmpty()) << type;
    }

    // This object passes the type check but defines none of the three properties, so the call gets
    // as far as using them. The empty reference beside it stops at the first check. In both cases
    // no error may reach the caller.
    auto noSelection = std::make_shared<ScriptObject>("TextBox");
    ObjectRef noSelectionRef = noSelection, nothing;
    EXPECT_EQ(raisedError([&] { kbd->QorSelectText(noSelectionRef); }), 0);
    EXPECT_EQ(raisedError([&] { kbd->QorSelectText(nothing); }), 0);
}
