/*
 * Tries two forgiving readers that take a number from the start of a text and ignore what follows.
 * Text without a number gives 0 and no error; the error checked here is overflow. Both take the
 * point as separator whatever the user has set, and the plain reader accepts less: no sign,
 * exponent or hex.
 */
#include "runtime/NumberReaders.h"
#include "RuntimeTestSupport.h"

#include <gtest/gtest.h>

using namespace qor;
using namespace qor::rt;
using qor::rt::test::errorOf;

using NumberReaders = qor::rt::test::DecimalPointFixture;

namespace {
struct Case { const char *text; double value; };
}

TEST_F(NumberReaders, LeadingNumberIgnoresBlanksTabsAndLineFeedsAnywhere)
{
    // Blanks, tabs and line feeds are skipped even between digits, but a carriage return ends the
    // number. An exponent counts once it has a digit, so "1e+" is 1; "d" introduces one as well as
    // "e".
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"12abc", 12}, {"1 2", 12}, {"\t1\n2 3", 123}, {" - 5", -5},
        {"+5", 5}, {"--5", 0}, {"-", 0}, {"1.5.3", 1.5}, {".5", 0.5}, {"-.5", -0.5}, {"5.", 5},
        {".", 0}, {"1,5", 1}, {"12\r", 12}, {"1e3", 1000}, {"1E+3", 1000}, {"1e-3", 0.001},
        {"1 e 3", 1000}, {"1e", 1}, {"1e+", 1}, {"1ex", 1}, {"1d2", 100}, {"2.5e1x", 25},
        {"1e-999", 0}, {"0.1", 0.1}, {"123456789012", 123456789012.0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readLeadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST_F(NumberReaders, LeadingHexNumberIsSixteenBitUpToFourDigits)
{
    // Up to four digits are read as a signed 16-bit value, so &H8000 is -32768. Leading zeros
    // count as digits: &H0FFFF has five, is read as 32-bit, and gives 65535.
    const Case cases[] = {
        {"&H10", 16}, {"&hff", 255}, {"&H41", 65}, {"&H7FFF", 32767}, {"&H8000", -32768},
        {"&HFFFF", -1}, {"&H0FFFF", 65535}, {"&H10000", 65536}, {"&HFFFFFFFF", -1},
        {"&H7FFFFFFF", 2147483647}, {"&H4G", 4}, {"&H", 0}, {"&HG", 0}, {"& H 1 0", 16},
        {"-&H10", 0}, {"&O17", 0}, {"&", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readLeadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST_F(NumberReaders, LeadingNumberRaisesOverflowBeyondTheRange)
{
    EXPECT_EQ(errorOf([] { readLeadingNumber(QStringLiteral("1e999")); }), ErrNo::Overflow);
    // The ignored tail does not prevent the error: the number before the "x" is already too large.
    EXPECT_EQ(errorOf([] { readLeadingNumber(QStringLiteral("-9e400x")); }), ErrNo::Overflow);
    EXPECT_EQ(errorOf([] { readLeadingNumber(QStringLiteral("&H100000000")); }), ErrNo::Overflow);
    EXPECT_EQ(errorOf([] { readLeadingNumber(QStringLiteral("9e9")); }), 0);
}

TEST_F(NumberReaders, PointIsTheSeparatorWhateverTheLocale)
{
    setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(readLeadingNumber(QStringLiteral("1.5")), 1.5);
    EXPECT_EQ(readLeadingNumber(QStringLiteral("1,5")), 1);
    EXPECT_EQ(readPlainDecimal(QStringLiteral("2.25")), 2.25);
    EXPECT_EQ(readPlainDecimal(QStringLiteral("2,25")), 2);
}

TEST_F(NumberReaders, PlainDecimalHasNoSignExponentOrHex)
{
    // Blanks are skipped but a tab is not, so "\t5" gives 0 here and 5 in the other reader. "2e3"
    // stops at the letter and gives 2.
    const Case cases[] = {
        {"", 0}, {" ", 0}, {"12", 12}, {"1 2", 12}, {" 1.5 ", 1.5}, {".5", 0.5}, {"5.", 5},
        {"1.2.3", 1.2}, {"12abc", 12}, {"abc", 0}, {"-5", 0}, {"+5", 0}, {"2e3", 2},
        {"9e9", 9}, {"&H10", 0}, {"1,5", 1}, {"\t5", 0}, {"100", 100}, {"0.5", 0.5},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readPlainDecimal(QString::fromUtf8(c.text)), c.value) << c.text;
    // With no exponent, it takes sheer length to overflow: 400 nines exceed the largest double,
    // about 1.8E+308.
    EXPECT_EQ(errorOf([] { readPlainDecimal(QString(400, QLatin1Char('9'))); }), ErrNo::Overflow);
}
