/*
 * Pins down the texts that numbers turn into, for display with the user's decimal separator and
 * for the forms that keep a point whatever the user has set. The floating-point tests run a table
 * through checkBothSeparators, which formats each value under both settings; the fixture puts the
 * point back afterwards. The integer and hex tests at the end need no separator and so no fixture.
 */
#include "runtime/Hex.h"
#include "runtime/NumberFormats.h"
#include "RuntimeTestSupport.h"

#include <gtest/gtest.h>

using namespace qor::rt;

using NumberFormats = qor::rt::test::DecimalPointFixture;

namespace {
// A number with its expected text under "." and under "," as the user's separator.
struct Case { double in; const char *point; const char *comma; };

// The separator is switched right before each call, so a formatter that kept the earlier setting
// would fail. The formatter is a plain function pointer; callers pass lambdas without captures,
// which also leave out the optional digit count.
void checkBothSeparators(const Case *cases, size_t count, QString (*format)(double))
{
    for (size_t i = 0; i < count; ++i) {
        setDecimalSeparator(QLatin1Char('.'));
        EXPECT_EQ(format(cases[i].in), QString::fromUtf8(cases[i].point)) << cases[i].in;
        setDecimalSeparator(QLatin1Char(','));
        EXPECT_EQ(format(cases[i].in), QString::fromUtf8(cases[i].comma)) << cases[i].in;
    }
}
} // namespace

TEST_F(NumberFormats, GeneralFormatUsesTheUsersSeparator)
{
    // Up to 15 significant digits are written. 123456789012345 has exactly 15 and stays in full,
    // while 1e15 would need 16 and takes the exponent form, whose exponent has at least two
    // digits.
    const Case cases[] = {
        {0, "0", "0"}, {100, "100", "100"}, {20000.0 / 200, "100", "100"}, {3000.0 / 600, "5", "5"},
        {0.5, "0.5", "0,5"}, {-2.25, "-2.25", "-2,25"}, {1.0 / 3, "0.333333333333333", "0,333333333333333"},
        {123456789012345.0, "123456789012345", "123456789012345"}, {1e15, "1E+15", "1E+15"},
        {1e-5, "1E-05", "1E-05"}, {-1.5e-7, "-1.5E-07", "-1,5E-07"}, {1e100, "1E+100", "1E+100"},
        {4100.0 / 200, "20.5", "20,5"},
    };
    checkBothSeparators(cases, std::size(cases), [](double v) { return formatGeneral(v); });
    setDecimalSeparator(QLatin1Char('.'));
    // Widened to a double, 0.1f is about 0.10000000149, which 15 digits would show. Seven digits,
    // the precision of a single, give "0.1" again.
    EXPECT_EQ(formatGeneral(double(0.1f), 7), "0.1");
}

TEST_F(NumberFormats, StrHasOneLeadingBlankForNonNegativesAndAlwaysAPoint)
{
    // The first place belongs to the sign, and zero counts as non-negative. The zero before the
    // point is dropped, so 0.5 gives " .5", but a lone 0 stays.
    const Case cases[] = {
        {27, " 27", " 27"}, {5, " 5", " 5"}, {-5, "-5", "-5"}, {0, " 0", " 0"}, {0.5, " .5", " .5"},
        {-0.5, "-.5", "-.5"}, {1.25, " 1.25", " 1.25"}, {1e20, " 1E+20", " 1E+20"},
        {-32768, "-32768", "-32768"},
    };
    checkBothSeparators(cases, std::size(cases), [](double v) { return str(v); });
    EXPECT_EQ(str(double(0.1f), 7), " .1");
}

TEST_F(NumberFormats, ShortestDecimalHasNoZeroBeforeThePoint)
{
    // The same form as str but without the leading blank. The two text columns agree, since the
    // user's separator plays no part here.
    const Case cases[] = {
        {5.0 / 10, ".5", ".5"}, {1.0 / 8, ".125", ".125"}, {2, "2", "2"}, {12.5, "12.5", "12.5"},
        {-0.75, "-.75", "-.75"}, {0, "0", "0"}, {10, "10", "10"},
    };
    checkBothSeparators(cases, std::size(cases), [](double v) { return shortestDecimal(v); });
}

TEST_F(NumberFormats, WholeNumberFormatRoundsHalfAwayFromZero)
{
    // A negative value that rounds to zero loses its sign: -0.4 gives "0". 1e20 is written in
    // full, without an exponent, though it is beyond the range of a 64-bit integer.
    const Case cases[] = {
        {2.5, "3", "3"}, {-2.5, "-3", "-3"}, {127.5, "128", "128"}, {0.5, "1", "1"}, {1.5, "2", "2"},
        {0.4, "0", "0"}, {-0.4, "0", "0"}, {0, "0", "0"}, {13, "13", "13"}, {32767.5, "32768", "32768"},
        {99.5, "100", "100"}, {1e20, "100000000000000000000", "100000000000000000000"},
        // Rounded in its 15-digit decimal form, 0.49999999999999994 is 0.5.
        {0.49999999999999994, "1", "1"},
    };
    checkBothSeparators(cases, std::size(cases), [](double v) { return formatWhole(v); });
}

TEST_F(NumberFormats, OneDecimalFormatUsesTheUsersSeparator)
{
    // 1.15 is stored slightly below its decimal value, so rounding the binary number would give
    // 1.1; rounding its 15-digit decimal form gives 1.2. The sign goes when nothing but zeros
    // remain: -0.04 gives "0.0", but -0.05 gives "-0.1".
    const Case cases[] = {
        {1.25, "1.3", "1,3"}, {2.5, "2.5", "2,5"}, {7, "7.0", "7,0"}, {0, "0.0", "0,0"},
        {0.05, "0.1", "0,1"}, {0.04, "0.0", "0,0"}, {-0.04, "0.0", "0,0"}, {-0.05, "-0.1", "-0,1"},
        {99.95, "100.0", "100,0"}, {1.15, "1.2", "1,2"}, {127.0 / 2, "63.5", "63,5"},
        {-12.25, "-12.3", "-12,3"},
    };
    checkBothSeparators(cases, std::size(cases), [](double v) { return formatFixed(v, 1); });
    // The user's separator is still the comma here, left by the table run above, so this shows
    // that the separator passed in wins.
    EXPECT_EQ(formatFixed(2.25, 1, QLatin1Char('.')), "2.3");
}

TEST(IntegerText, CStrHasNoBlank)
{
    // Unlike str, no place is kept for the sign.
    EXPECT_EQ(cstr(27), "27");
    EXPECT_EQ(cstr(-5), "-5");
    EXPECT_EQ(cstr(0), "0");
    EXPECT_EQ(cstr(-2147483648LL), "-2147483648");
}

TEST(Hex, TwoDigitsUpperAndLowerCase)
{
    struct HexCase { int code; const char *upper; const char *lower; };
    const HexCase cases[] = {{0, "00", "00"}, {10, "0A", "0a"}, {0x41, "41", "41"}, {0x5A, "5A", "5a"},
                             {171, "AB", "ab"}, {255, "FF", "ff"}};
    for (const HexCase &c : cases) {
        EXPECT_EQ(hexByte(uint8_t(c.code)), c.upper);
        EXPECT_EQ(hexByteLower(uint8_t(c.code)), c.lower);
    }
    struct DigitCase { char c; int value; };
    // -1 stands for "no hex digit" and cannot be confused with a value, since those run from 0 to
    // 15.
    const DigitCase digits[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'F', 15}, {'g', -1}, {' ', -1}, {'&', -1}};
    for (const DigitCase &d : digits)
        EXPECT_EQ(hexDigitValue(QLatin1Char(d.c)), d.value) << d.c;
    EXPECT_EQ(hexDigitValue(QChar(0xFF21)), -1); // full-width "A"
}
