/*
 * Tests the strict conversion of text to numbers, where the whole text must be a number written
 * with the user's separator. Malformed text raises TypeMismatch and a number out of range raises
 * Overflow. check runs a case through both the raising and the non-raising parser, and the last
 * test goes on to the 16-bit and 32-bit integers built on the same syntax.
 */
#include "RuntimeTestSupport.h"

#include <gtest/gtest.h>

using namespace qor;
using namespace qor::rt;
using qor::rt::test::errorOf;

using TextToNumber = qor::rt::test::DecimalPointFixture;

namespace {
// An err of 0 means the text must convert; otherwise value is not looked at.
struct Case { const char *text; double value; int32_t err; };

void check(const Case &c)
{
    double got = 0;
    EXPECT_EQ(errorOf([&] { got = localeNumber(QString::fromUtf8(c.text)); }), c.err) << c.text;
    if (c.err == 0) {
        EXPECT_EQ(got, c.value) << c.text;
    }
    // This parser reports failure through its result, without saying which kind, and it must
    // accept exactly the texts that localeNumber accepts. An error raised here would fail the
    // test, as nothing catches it.
    double parsed = 0;
    EXPECT_EQ(parseLocaleNumber(QString::fromUtf8(c.text), parsed), c.err == 0) << c.text;
}
} // namespace

TEST_F(TextToNumber, WholeTextMustBeANumberWithTheUsersSeparator)
{
    // Blanks and tabs may surround the number but not split it, so "1 2" is a mismatch, where
    // readLeadingNumber gives 12. An exponent without digits is refused as well.
    const Case cases[] = {
        {"1.5", 1.5, 0}, {" 12 ", 12, 0}, {"\t-3\t", -3, 0}, {"+4", 4, 0}, {"5.", 5, 0},
        {".5", 0.5, 0}, {"1e3", 1000, 0}, {"1E-2", 0.01, 0}, {"1D2", 100, 0},
        {"1e-999", 0, 0}, // too small for a Double: 0
        {"", 0, ErrNo::TypeMismatch}, {"  ", 0, ErrNo::TypeMismatch}, {"abc", 0, ErrNo::TypeMismatch},
        {"1.5x", 0, ErrNo::TypeMismatch}, {"1e", 0, ErrNo::TypeMismatch}, {".", 0, ErrNo::TypeMismatch},
        {"-", 0, ErrNo::TypeMismatch}, {"1 2", 0, ErrNo::TypeMismatch}, {"1,5", 0, ErrNo::TypeMismatch},
        {"1e999", 0, ErrNo::Overflow}, {"-1e999", 0, ErrNo::Overflow},
    };
    for (const Case &c : cases)
        check(c);
}

TEST_F(TextToNumber, HexAndOctalAreTypedBySixteenOrThirtyTwoBits)
{
    // Four hex digits or fewer make a signed 16-bit value: &HFFFF is -1, but &H0000FFFF is 65535.
    // In octal, &O177777 fills 16 bits and gives -1, while &O200000 is 65536.
    const Case cases[] = {
        {"&HFFFF", -1, 0}, {"&h10", 16, 0}, {"&H8000", -32768, 0}, {"&H7FFF", 32767, 0},
        {"&H10000", 65536, 0}, {"&H0000FFFF", 65535, 0}, {"&HFFFFFFFF", -1, 0},
        {"&O17", 15, 0}, {"&O177777", -1, 0}, {"&O200000", 65536, 0},
        {"&H", 0, ErrNo::TypeMismatch}, {"&HG", 0, ErrNo::TypeMismatch}, {"&H1G", 0, ErrNo::TypeMismatch},
        {"&O8", 0, ErrNo::TypeMismatch}, {"&X1", 0, ErrNo::TypeMismatch},
        {"&H100000000", 0, ErrNo::Overflow},
    };
    for (const Case &c : cases)
        check(c);
}

TEST_F(TextToNumber, CommaLocaleTakesTheCommaOnly)
{
    setDecimalSeparator(QLatin1Char(','));
    // The point is refused outright under the comma setting; it is not skipped as a thousands
    // separator, which would turn "1.5" into 15.
    const Case cases[] = {
        {"1,5", 1.5, 0}, {"-0,25", -0.25, 0}, {"1.5", 0, ErrNo::TypeMismatch},
    };
    for (const Case &c : cases)
        check(c);
}

TEST_F(TextToNumber, SixteenAndThirtyTwoBitIntegers)
{
    struct IntCase { const char *text; int32_t i16; int32_t err16; int64_t i32; int32_t err32; };
    // Halves go to even before the range is tested, so "32767.5" becomes 32768: too large for 16
    // bits, fine for 32. "&HFFFFFFFF" fits both, because it is already -1 when narrowed, whereas
    // "&H10000" is 65536 and fits just the wider one.
    const IntCase cases[] = {
        {"2.5", 2, 0, 2, 0}, {"3.5", 4, 0, 4, 0}, {"-2.5", -2, 0, -2, 0},
        {"32767.5", 0, ErrNo::Overflow, 32768, 0}, {"-32768.5", -32768, 0, -32768, 0},
        {"32768", 0, ErrNo::Overflow, 32768, 0}, {"-32769", 0, ErrNo::Overflow, -32769, 0},
        {"2147483647.5", 0, ErrNo::Overflow, 0, ErrNo::Overflow},
        {"-2147483648", 0, ErrNo::Overflow, -2147483648LL, 0},
        {"&HFFFF", -1, 0, -1, 0}, {"&H8000", -32768, 0, -32768, 0},
        {"&HFFFFFFFF", -1, 0, -1, 0}, {"&H10000", 0, ErrNo::Overflow, 65536, 0},
        {"x", 0, ErrNo::TypeMismatch, 0, ErrNo::TypeMismatch},
        {"", 0, ErrNo::TypeMismatch, 0, ErrNo::TypeMismatch},
        {"1e999", 0, ErrNo::Overflow, 0, ErrNo::Overflow},
    };
    for (const IntCase &c : cases) {
        // Both results start at 0 and keep it when the conversion raises, matching the 0 listed
        // beside an error.
        int32_t got16 = 0;
        int64_t got32 = 0;
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(errorOf([&] { got16 = textToInt16(text); }), c.err16) << c.text;
        EXPECT_EQ(got16, c.i16) << c.text;
        EXPECT_EQ(errorOf([&] { got32 = textToInt32(text); }), c.err32) << c.text;
        EXPECT_EQ(got32, c.i32) << c.text;
    }
    setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(textToInt16(QStringLiteral("2,5")), 2);
    EXPECT_EQ(errorOf([] { textToInt16(QStringLiteral("2.5")); }), ErrNo::TypeMismatch);
}
