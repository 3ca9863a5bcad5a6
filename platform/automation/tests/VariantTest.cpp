/*
 * Checks how a Variant converts to numbers, text, booleans, objects and arrays, and which error
 * number a refused conversion raises. errorOf runs a conversion and gives the number of its error,
 * or 0 when there was none. The conversion tests share a fixture for the decimal separator,
 * because reading and writing fractions depends on that setting.
 */
#include "automation/Dispatch.h"
#include "automation/Variant.h"
#include "runtime/Numbers.h"

#include "../../runtime/tests/RuntimeTestSupport.h"

#include <gtest/gtest.h>

using namespace qor;

using rt::test::errorOf;

using VariantConversion = rt::test::DecimalPointFixture;

TEST_F(VariantConversion, IntegerConversionsRoundHalfToEvenAndCheckRange)
{
    // Where err16 or err32 is not 0, the matching i16 or i32 is only a filler and is not compared.
    struct Case { Variant in; int32_t i16; int32_t i32; int32_t err16; int32_t err32; };
    // Rounding comes before the range check: 32767.5 rounds to the even 32768 and overflows 16
    // bits, while -32768.5 rounds to -32768 and still fits. Hexadecimal text of four digits is
    // read as a signed 16-bit number, so &HFFFF is -1 even as 32 bits, but &H10000 is 65536.
    const Case cases[] = {
        {0.5, 0, 0, 0, 0},
        {1.5, 2, 2, 0, 0},
        {2.5, 2, 2, 0, 0},
        {-2.5, -2, -2, 0, 0},
        {-3.5, -4, -4, 0, 0},
        {32767.4, 32767, 32767, 0, 0},
        {32767.5, 0, 32768, ErrNo::Overflow, 0},
        {-32768.5, -32768, -32768, 0, 0},
        {-32769.0, 0, -32769, ErrNo::Overflow, 0},
        {2147483647.4, 0, 2147483647, ErrNo::Overflow, 0},
        {2147483647.5, 0, 0, ErrNo::Overflow, ErrNo::Overflow},
        {-2147483648.0, 0, int32_t(-2147483648LL), ErrNo::Overflow, 0},
        {-2147483649.0, 0, 0, ErrNo::Overflow, ErrNo::Overflow},
        {Variant("12.5"), 12, 12, 0, 0},
        {Variant(" -7 "), -7, -7, 0, 0},
        {Variant("&HFFFF"), -1, -1, 0, 0},
        {Variant("&H10000"), 0, 65536, ErrNo::Overflow, 0},
        {Variant("abc"), 0, 0, ErrNo::TypeMismatch, ErrNo::TypeMismatch},
        {Variant(""), 0, 0, ErrNo::TypeMismatch, ErrNo::TypeMismatch},
        {Variant(), 0, 0, 0, 0},
        {Variant(VbTrue), -1, -1, 0, 0},
        {Variant::null(), 0, 0, ErrNo::InvalidUseOfNull, ErrNo::InvalidUseOfNull},
        {Variant(ObjectRef()), 0, 0, ErrNo::TypeMismatch, ErrNo::TypeMismatch},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in.typeName().toStdString() + " " + std::to_string(c.i32));
        EXPECT_EQ(errorOf([&] { c.in.toInt16(); }), c.err16);
        EXPECT_EQ(errorOf([&] { c.in.toInt32(); }), c.err32);
        // The value is read only where no error is expected, since the conversion would otherwise
        // throw out of the test.
        if (!c.err16) {
            EXPECT_EQ(c.in.toInt16(), c.i16);
        }
        if (!c.err32) {
            EXPECT_EQ(c.in.toInt32(), c.i32);
        }
    }
}

TEST_F(VariantConversion, TextsFollowTheUserDecimalSeparator)
{
    EXPECT_EQ(Variant(2.5).toString(), "2.5");
    EXPECT_EQ(Variant(int16_t(-3)).toString(), "-3");
    EXPECT_EQ(Variant(VbTrue).toString(), "True");
    EXPECT_EQ(Variant(float(0.1f)).toString(), "0.1");
    EXPECT_EQ(Variant(1e20).toString(), "1E+20");
    // From here on the comma is the separator both ways: 2.5 is written as 2,5, and the text with
    // a point is no longer a number.
    rt::setDecimalSeparator(',');
    EXPECT_EQ(Variant(2.5).toString(), "2,5");
    EXPECT_DOUBLE_EQ(Variant("2,5").toDouble(), 2.5);
    EXPECT_EQ(errorOf([] { Variant("2.5").toDouble(); }), ErrNo::TypeMismatch);
}

TEST_F(VariantConversion, BooleansAndObjects)
{
    EXPECT_TRUE(Variant("true").toBool().isMinusOne());
    EXPECT_TRUE(Variant(int32_t(1)).toBool().isTrue());
    // The conversion turns 1 into -1; a VbBool built directly from 1 keeps its 1, as VbBoolTest
    // shows.
    EXPECT_TRUE(Variant(int32_t(1)).toBool().isMinusOne()); // CBool yields -1
    EXPECT_FALSE(Variant().toBool().isTrue());
    EXPECT_EQ(errorOf([] { Variant(5).toObject(); }), ErrNo::ObjectRequired);
    // An empty object reference still counts as an object, so this gives null instead of raising
    // an error as the number 5 does.
    EXPECT_EQ(Variant(nullptr).toObject(), nullptr);
    EXPECT_EQ(Variant(nullptr).typeName(), "Nothing");
}

TEST(VariantArrayTest, KeepsLowerBoundAndRaises9OutsideIt)
{
    // Two elements from lower bound 1 take the places 1 and 2, so 0 and 3 lie just outside.
    Variant a = Variant::array({Variant("x"), Variant(int16_t(2))}, 1);
    EXPECT_EQ(a.toArray().upperBound(), 2);
    EXPECT_EQ(a.toArray().at(1).toString(), "x");
    EXPECT_EQ(errorOf([&] { a.toArray().at(0); }), ErrNo::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { a.toArray().at(3); }), ErrNo::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([] { Variant("x").toArray(); }), ErrNo::TypeMismatch);
}

TEST(VbBoolTest, OnlyMinusOneIsMinusOne)
{
    EXPECT_TRUE(VbBool(int16_t(1)).isTrue());
    EXPECT_FALSE(VbBool(int16_t(1)).isMinusOne());
    EXPECT_TRUE(VbTrue.isMinusOne());
    EXPECT_FALSE(VbFalse.isTrue());
}
