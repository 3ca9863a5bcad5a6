/*
 * Checks the two ways of rounding a half and the narrowing of numbers to 16-bit, 32-bit and single
 * range. The floating-point conversions to integers round half to even first and test the range
 * afterwards, which decides the cases at the edges. A value that does not fit raises Overflow; it
 * is neither wrapped nor clamped.
 */
#include "RuntimeTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace qor;
using namespace qor::rt;
using qor::rt::test::errorOf;

TEST(Rounding, HalvesGoToEvenOrAwayFromZero)
{
    struct Case { double in; double even; double away; };
    const Case cases[] = {
        {0.5, 0, 1}, {1.5, 2, 2}, {2.5, 2, 3}, {3.5, 4, 4}, {-0.5, 0, -1}, {-1.5, -2, -2},
        {-2.5, -2, -3}, {2.4, 2, 2}, {2.6, 3, 3}, {-2.6, -3, -3}, {7, 7, 7},
        {127.5, 128, 128}, {32766.5, 32766, 32767},
        // Just below a half, and an odd integer above 2^52: adding 0.5 would round them up.
        {0.49999999999999994, 0, 0}, {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
    };
    for (const Case &c : cases) {
        // The comparison treats -0.0 and 0.0 as equal, so the sign of a zero made from -0.5 is not
        // checked.
        EXPECT_EQ(roundHalfEven(c.in), c.even) << c.in;
        EXPECT_EQ(roundHalfAway(c.in), c.away) << c.in;
    }
}

TEST(Rounding, SixteenBitEdges)
{
    struct Case { double in; int32_t out; int32_t err; };
    // The edges are uneven because of the even rule: 32767.5 goes to 32768 and overflows, while
    // -32768.5 goes to -32768 and fits. -32768.6 rounds to -32769 and is out.
    const Case cases[] = {
        {32767.0, 32767, 0}, {32767.4, 32767, 0}, {32767.5, 0, ErrNo::Overflow},
        {32768.0, 0, ErrNo::Overflow}, {-32768.0, -32768, 0}, {-32768.5, -32768, 0},
        {-32768.6, 0, ErrNo::Overflow}, {-32769.0, 0, ErrNo::Overflow},
        {std::nan(""), 0, ErrNo::Overflow}, {std::numeric_limits<double>::infinity(), 0, ErrNo::Overflow},
    };
    for (const Case &c : cases) {
        // The assignment is skipped when the conversion raises, so the result stays 0, which is
        // what the failing cases list.
        int32_t got = 0;
        EXPECT_EQ(errorOf([&] { got = toInt16(c.in); }), c.err) << c.in;
        EXPECT_EQ(got, c.out) << c.in;
    }
    EXPECT_EQ(checkedInt16(-32768), -32768);
    EXPECT_EQ(checkedInt16(32767), 32767);
    // The checked forms take whole numbers, so nothing is rounded and the first value past each
    // end raises.
    EXPECT_EQ(errorOf([] { checkedInt16(32768); }), ErrNo::Overflow);
    EXPECT_EQ(errorOf([] { checkedInt16(-32769); }), ErrNo::Overflow);
}

TEST(Rounding, ThirtyTwoBitEdges)
{
    struct Case { double in; int64_t out; int32_t err; };
    // 2147483646.5 falls to its even neighbour and fits; 2147483647.5 rises to 2147483648, one
    // past the maximum.
    const Case cases[] = {
        {2147483647.0, 2147483647, 0}, {2147483647.4, 2147483647, 0},
        {2147483647.5, 0, ErrNo::Overflow}, {2147483648.0, 0, ErrNo::Overflow},
        {2147483646.5, 2147483646, 0}, {-2147483648.0, -2147483648LL, 0},
        {-2147483648.5, -2147483648LL, 0}, {-2147483649.0, 0, ErrNo::Overflow},
    };
    for (const Case &c : cases) {
        int64_t got = 0;
        EXPECT_EQ(errorOf([&] { got = toInt32(c.in); }), c.err) << c.in;
        EXPECT_EQ(got, c.out) << c.in;
    }
    EXPECT_EQ(checkedInt32(-2147483648LL), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(errorOf([] { checkedInt32(2147483648LL); }), ErrNo::Overflow);
    EXPECT_EQ(errorOf([] { checkedInt32(-2147483649LL); }), ErrNo::Overflow);
}

TEST(Rounding, SingleRange)
{
    // A single reaches about 3.4E+38. 3e38 is merely rounded to the nearest single, and 1e39
    // raises instead of becoming infinity.
    EXPECT_EQ(toSingle(3e38), 3e38f);
    EXPECT_EQ(errorOf([] { toSingle(1e39); }), ErrNo::Overflow);
    EXPECT_EQ(errorOf([] { toSingle(-1e39); }), ErrNo::Overflow);
}
