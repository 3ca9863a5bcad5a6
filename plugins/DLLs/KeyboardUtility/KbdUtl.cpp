/*
 * Decides for a typed character code whether the box receives it as it is, receives its capital or
 * small letter, or receives 0. The accepting filters hand a list of code ranges to keep(), while
 * the two LNS name filters look for rejected codes with anyOf(). Hexadecimal and zip code input go
 * through convertCase() first, so they share its error for codes outside the code page. The class
 * keeps no state between calls and is created through the registry under the name given in the
 * last line.
 */
#include "Qor_KbdUtl.h"

#include "automation/ClassRegistry.h"
#include "runtime/Cp1252.h"

#include <initializer_list>

using namespace qor;

namespace {
// Compared for equality, not tested as a bit: Ctrl with Shift arrives as 3 and is filtered like a
// plain stroke.
constexpr int16_t kCtrl = 2;

// A closed range of key codes.
struct Keys {
    int16_t from, to;
    // Left implicit so that a list can mix single codes with ranges, as in {40, 41}, 43.
    constexpr Keys(int16_t code) : from(code), to(code) {}
    constexpr Keys(int16_t first, int16_t last) : from(first), to(last) {}
    constexpr bool contains(int16_t code) const { return code >= from && code <= to; }
};

bool anyOf(int16_t code, std::initializer_list<Keys> keys)
{
    for (const Keys &k : keys)
        if (k.contains(code))
            return true;
    return false;
}

// The code kept, or 0.
int16_t keep(int16_t code, std::initializer_list<Keys> kept) { return anyOf(code, kept) ? code : 0; }

// The code's character converted by the code page's case rules; 5 for a code that is no
// character of the code page.
int16_t convertCase(int16_t code, QChar (*convert)(QChar))
{
    // Must come before the cast to uint8_t, which would wrap 256 to 0 and -1 to 255 and convert
    // the wrong character.
    if (code < 0 || code > 255)
        raiseError(ErrNo::InvalidCall);
    return int16_t(cp1252::toCode(convert(cp1252::toChar(uint8_t(code)))));
}
int16_t upperCase(int16_t code) { return convertCase(code, &cp1252::upper); }
int16_t lowerCase(int16_t code) { return convertCase(code, &cp1252::lower); }

constexpr Keys kDigits{48, 57};
constexpr Keys kBackspace{8};
constexpr Keys kSlash{47};
constexpr Keys kMinus{45};
constexpr Keys kComma{44};
constexpr Keys kBlank{32};

class KbdUtl : public Qor_KbdUtl {
public:
    int16_t QorHexInput(int16_t KeyAscii, int16_t Shift) override
    {
        if (Shift == kCtrl)
            return KeyAscii;
        // Upper-casing comes first so that the list needs capitals only: "b" (98) becomes 66,
        // inside 65 to 70, while "g" becomes 71 and is dropped.
        return keep(upperCase(KeyAscii), {kDigits, {65, 70}, kBackspace, kSlash});
    }
    int16_t QorNumberInput(int16_t KeyAscii, int16_t Shift) override
    {
        return Shift == kCtrl ? KeyAscii : keep(KeyAscii, {kDigits, kBackspace, kSlash});
    }
    int16_t QorNumberInputNeg(int16_t KeyAscii, int16_t Shift) override
    {
        return Shift == kCtrl ? KeyAscii : keep(KeyAscii, {kDigits, kBackspace, kSlash, kMinus});
    }
    int16_t QorTelInput(int16_t KeyAscii, int16_t Shift) override
    {
        // "(", ")" and "+" are 40, 41 and 43.
        return Shift == kCtrl ? KeyAscii : keep(KeyAscii, {kDigits, kBackspace, kBlank, {40, 41}, 43, kMinus, kSlash});
    }
    int16_t QorZipCodeInput(int16_t KeyAscii, int16_t Shift) override
    {
        if (Shift == kCtrl)
            return KeyAscii;
        return keep(upperCase(KeyAscii), {kDigits, {65, 90}, kBackspace, kBlank, kMinus, kSlash});
    }
    int16_t QorLnsNameInput(int16_t KeyAscii, int16_t Shift) override
    {
        if (Shift == kCtrl)
            return KeyAscii;
        return anyOf(KeyAscii, {42, 46, 47, 58, 92}) ? 0 : KeyAscii;
    }
    int16_t QorLnsNwkNameInput(int16_t KeyAscii, int16_t Shift) override
    {
        if (Shift == kCtrl)
            return KeyAscii;
        // Lists the gaps around digits and letters: "_" (95) falls into 91 to 96 and gives 0, "q"
        // (113) falls into none. Codes 0 to 31 are not listed, so backspace passes.
        return anyOf(KeyAscii, {{32, 47}, {58, 64}, {91, 96}, {123, 255}}) ? 0 : KeyAscii;
    }
    int16_t QorUpperCase(int16_t KeyAscii, int16_t Shift) override
    {
        return Shift == kCtrl ? KeyAscii : upperCase(KeyAscii);
    }
    int16_t QorLowerCase(int16_t KeyAscii, int16_t Shift) override
    {
        return Shift == kCtrl ? KeyAscii : lowerCase(KeyAscii);
    }
    void QorSelectText(ObjectRef &Box) override
    {
        try {
            // The empty reference is tested first because typeName() is called through it.
            if (!Box || Box->typeName() != QLatin1String("TextBox"))
                return;
            Box->put(QStringLiteral("SelStart"), Variant(int32_t(0)));
            Box->put(QStringLiteral("SelLength"), Variant(int32_t(Box->get(QStringLiteral("Text")).toString().size())));
        } catch (const VbError &) {
            // Selecting is a convenience: a box that refuses it stays as it is.
        }
    }
    int16_t QorNumberInputFloat(int16_t KeyAscii) override
    {
        return keep(KeyAscii, {kDigits, kBackspace, kSlash, kComma});
    }
    int16_t QorNumberInputFloatNeg(int16_t KeyAscii) override
    {
        return keep(KeyAscii, {kDigits, kBackspace, kSlash, kComma, kMinus});
    }
    int16_t QorNumberInputRange(int16_t KeyAscii, int16_t &FromAscii, int16_t &ToAscii) override
    {
        // The bounds are only read here. With FromAscii above ToAscii the range holds no code,
        // which leaves backspace and "/".
        return keep(KeyAscii, {{FromAscii, ToAscii}, kBackspace, kSlash});
    }
};
} // namespace

QOR_REGISTER_CLASS(KbdUtl, "Qor_KeyboardUtility.Qor_KbdUtl");
