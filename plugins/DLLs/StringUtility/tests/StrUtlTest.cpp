/*
 * Checks the string utility through its abstract interface, on an object created by its registered
 * class name, so the registration is exercised along with the members. Each test gets a new
 * fixture and with it its own object. Most tests walk a table of inputs and expected results,
 * copying each row into named variables because many members take non-const references. Failing
 * calls are wrapped in a lambda and judged by the error number they raise.
 */
#include "Qor_StrUtl.h"
#include "RaisedError.h"

#include "automation/ClassRegistry.h"

#include <gtest/gtest.h>

using namespace qor;

namespace {
class StrUtlTest : public ::testing::Test {
protected:
    std::shared_ptr<Qor_StrUtl> str = createObject<Qor_StrUtl>(QStringLiteral("Qor_StringUtility.Qor_StrUtl"));

    QString placeHolder(const QString &format, std::vector<Variant> elements, int32_t lowerBound = 0)
    {
        // The member needs a modifiable variable, and the comparison below shows whether it wrote
        // to it.
        QString f = format;
        VariantArray a{lowerBound, std::move(elements)};
        QString result = str->QorPlaceHolder(f, a);
        EXPECT_EQ(f, format); // neither argument changes
        return result;
    }
};

// Builds a tab string from its fields. An empty field stays as two adjacent tabs, or as a trailing
// tab when it is last.
QString tabs(std::initializer_list<const char *> fields)
{
    QStringList l;
    for (const char *f : fields)
        l << QString::fromUtf8(f);
    return l.join('\t');
}

// One character more than a 16-bit position can measure.
const QString kLong(32768, QChar('a'));
} // namespace

TEST_F(StrUtlTest, PlaceHolderFillsEscapesAndStops)
{
    struct Case {
        const char *format;
        std::vector<Variant> elements;
        const char *result;
    };
    // The rows turn on the run of "%" before a placeholder. In "%%%1" two precede "%1", an even
    // run, so it is filled to "%%x" and then unescaped to "%x"; in "%%1" one precedes it, so it
    // only loses its escape. Filling stops at the first number not found: "%1 %3" never uses "c",
    // and "%%1 %2" leaves "%2" alone although an element exists for it. An element takes one
    // occurrence only, as "%1 %1" shows.
    const Case cases[] = {
        {"Value %1 of %2", {Variant(int16_t(5)), Variant(int32_t(10))}, "Value 5 of 10"},
        {"", {Variant("x")}, ""},
        {"100%% = %1", {Variant("x")}, "100% = x"},
        {"%%1", {Variant("x")}, "%1"},
        {"%%%1", {Variant("x")}, "%x"},
        {"a%%1", {Variant("x")}, "a%1"},
        {"%%%%", {}, "%%"},
        {"%2 %1", {Variant("a"), Variant("b")}, "b a"},
        {"%1 %3", {Variant("a"), Variant("b"), Variant("c")}, "a %3"},
        {"%%1 %2", {Variant("a"), Variant("b")}, "%1 %2"},
        {"%%1 %1", {Variant("a")}, "%1 a"},
        {"%1", {Variant("%2"), Variant("b")}, "b"},
        {"%1", {Variant("50%%")}, "50%"},
        {"[%1][%2][%3]", {Variant(), Variant::null(), Variant(true)}, "[][][True]"},
        {"%1 %1", {Variant("a")}, "a %1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(placeHolder(c.format, c.elements), QString::fromUtf8(c.result)) << c.format;
}

TEST_F(StrUtlTest, PlaceHolderNumbersElementsFromOneWhateverTheLowerBound)
{
    // Elements are counted from 1 in their stored order and the bound is not read, so an array
    // starting at 5 still fills "%1" first.
    EXPECT_EQ(placeHolder("%1-%2", {Variant("a"), Variant("b")}, 5), "a-b");
    // Nine elements are supported; a tenth would meet the start of "%10" in "%1".
    EXPECT_EQ(placeHolder("%9%8%7%6%5%4%3%2%1", {Variant("1"), Variant("2"), Variant("3"), Variant("4"), Variant("5"),
                                   Variant("6"), Variant("7"), Variant("8"), Variant("9")}),
              "987654321");
}

TEST_F(StrUtlTest, GetStringPicksFieldsFromTheFrontAndTheBack)
{
    struct Case {
        const char *text;
        int16_t position;
        const char *separator;
        const char *front, *back;
    };
    // Front and back use the same position, so position 3 of three fields is "c" from the front
    // and "a" from the back. A trailing separator adds an empty last field, an empty text is one
    // empty field, and "::" never cuts, leaving "abc" whole. The "aXbxc" row shows that the
    // separator is case-sensitive.
    const Case cases[] = {
        {"a:b:c", 2, ":", "b", "b"},
        {"a:b:c", 3, ":", "c", "a"},
        {"a:b:c", 4, ":", "", ""},
        {"a::c", 2, ":", "", ""},
        {"a:", 2, ":", "", "a"},
        {":a", 2, ":", "a", ""},
        {"abc", 1, "::", "abc", "abc"},
        {"abc", 2, "::", "", ""},
        {"", 1, ":", "", ""},
        {"", 2, ":", "", ""},
        {":", 2, ":", "", ""},
        {"a:b", 3, ":", "", ""},
        {"a:b:", 1, ":", "a", ""},
        {"aXbxc", 2, "x", "c", "aXb"},
        {"C:\\dir\\file.ext", 1, ".", "C:\\dir\\file", "ext"},
    };
    for (const Case &c : cases) {
        QString text = QString::fromUtf8(c.text), sep = QString::fromUtf8(c.separator);
        // One pair of variables serves both calls: every row has a position of at least 1 and a
        // separator that is not empty, so writing them back changes nothing.
        int16_t pos = c.position;
        EXPECT_EQ(str->QorGetString(text, &pos, &sep), QString::fromUtf8(c.front)) << c.text << " " << c.position;
        EXPECT_EQ(str->QorGetStringFromBack(text, &pos, &sep), QString::fromUtf8(c.back)) << c.text << " " << c.position;
    }
}

TEST_F(StrUtlTest, GetStringCorrectsPositionAndSeparatorAndWritesThemBack)
{
    QString text = "a:b:c", sep;
    int16_t pos = 0;
    EXPECT_EQ(str->QorGetString(text, &pos, &sep), "a");
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(sep, ":");
    // With both arguments left out, the same defaults apply: field 1, cut at ":".
    EXPECT_EQ(str->QorGetString(text), "a");

    pos = -3;
    // The first call wrote ":" into the variable, so it must be emptied again for the back member
    // to meet a missing separator.
    sep.clear();
    EXPECT_EQ(str->QorGetStringFromBack(text, &pos, &sep), "c");
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(sep, ":");
    EXPECT_EQ(str->QorGetStringFromBack(text), "c");
}

TEST_F(StrUtlTest, MembersThatMeasureATextRaiseOverflowBeyond32767Characters)
{
    QString text = kLong;
    // The values must get each call as far as the length check: a byte count below 1 returns
    // early, and a first byte above the last raises a different error.
    int16_t one = 1, two = 2;
    const std::pair<const char *, std::function<void()>> calls[] = {
        {"GetString", [&] { str->QorGetString(text); }},
        {"GetStringFromBack", [&] { str->QorGetStringFromBack(text); }},
        {"CharStrToHexStr", [&] { str->QorCharStrToHexStr(text); }},
        {"HexStrToCharStr", [&] { str->QorHexStrToCharStr(text); }},
        {"RawToNormal", [&] { str->QorRawToNormal(text); }},
        {"GetCommaValue", [&] { str->QorGetCommaValue(text); }},
        {"TabStringToDec", [&] { str->QorTabStringToDec(text, one); }},
        {"SepTabString", [&] { str->QorSepTabString(text, one, two); }},
    };
    for (const auto &[name, call] : calls)
        EXPECT_EQ(raisedError(call), ErrNo::Overflow) << name;
    // The longest permitted text passes, and without a ":" it comes back as one field.
    QString longest(32767, QChar('a'));
    EXPECT_EQ(str->QorGetString(longest), longest);
}

TEST_F(StrUtlTest, FillPadsWithOneCharacterOnly)
{
    EXPECT_EQ(str->QorLeftFill("7", "0", 3), "007");
    // A text already at or over the length is returned whole, never cut. A negative length, as in
    // the last check, falls under the same rule.
    EXPECT_EQ(str->QorLeftFill("1234", "0", 3), "1234");
    EXPECT_EQ(str->QorLeftFill("", "x", 2), "xx");
    EXPECT_EQ(str->QorLeftFill("7", "", 3), "7");
    EXPECT_EQ(str->QorRightFill("ab", "-", 4), "ab--");
    EXPECT_EQ(str->QorRightFill("ab", "xy", 4), "ab");
    EXPECT_EQ(str->QorRightFill("ab", "-", -1), "ab");
}

TEST_F(StrUtlTest, HexadecimalBothWays)
{
    struct Case { QString chars; const char *hex; };
    // The code is that of the ANSI code page, not the Unicode value: the euro sign, U+20AC, gives
    // "80". A text of any length other than one gives "".
    for (const Case &c : {Case{"A", "41"}, {"\n", "0A"}, {QStringLiteral("\u00E4"), "E4"}, {QString(QChar(0x20AC)), "80"}, // "€"
                          {"", ""}, {"AB", ""}}) {
        QString chars = c.chars;
        EXPECT_EQ(str->QorCharToHex(chars), QString(c.hex)) << c.hex;
    }
    QString ab = "AB", z = "Z", empty;
    EXPECT_EQ(str->QorCharStrToHexStr(ab), "4142");
    EXPECT_EQ(str->QorCharStrToHexStr(z), "5a");
    EXPECT_EQ(str->QorCharStrToHexStr(empty), "");

    struct Back { QString hex; QString chars; };
    for (const Back &c : {Back{"41", "A"}, {"e4", QStringLiteral("\u00E4")}, {"80", QString(QChar(0x20AC))}, {"", QString(QChar(0))},
                          {"zz", QString(QChar(0))}, {"4G", QString(QChar(4))}, {"123", ""}}) {
        QString hex = c.hex;
        EXPECT_EQ(str->QorHexToChar(hex), c.chars) << c.hex.toStdString();
    }
    QString pairs = "4142", odd = "41424", none;
    EXPECT_EQ(str->QorHexStrToCharStr(pairs), "AB");
    EXPECT_EQ(str->QorHexStrToCharStr(odd), QString("AB") + QChar(4));
    EXPECT_EQ(str->QorHexStrToCharStr(none), "");
}

TEST_F(StrUtlTest, TabStringToDecReadsTheLastBytesFields)
{
    struct Case { QString text; int16_t bytes; int32_t value; };
    // Fields count from the back, so "9 1 2" with 2 bytes is 1 * 256 + 2 = 258 and the 9 is
    // ignored. Asking for more bytes than there are fields adds zeros, and "x" reads as 0.
    const Case cases[] = {
        {tabs({"1", "2"}), 2, 258},
        {tabs({"1", "2"}), 1, 2},
        {tabs({"1", "2"}), 3, 258},
        {tabs({"9", "1", "2"}), 2, 258},
        {tabs({"127", "255", "255", "255"}), 4, 2147483647},
        {tabs({" 1", "0 0"}), 2, 256}, // blanks are ignored wherever they stand
        {"", 2, 0},
        {"7", 0, 0},
        {"7", -1, 0},
        {tabs({"x", "5"}), 2, 5},
    };
    for (const Case &c : cases) {
        QString text = c.text;
        int16_t bytes = c.bytes;
        EXPECT_EQ(str->QorTabStringToDec(text, bytes), c.value) << c.text.toStdString() << " / " << c.bytes;
    }
    // The top field alone decides the overflow: 128 * 16777216 is 2147483648, one more than a
    // signed 32-bit value holds.
    for (QString text : {tabs({"255", "255", "255", "255"}), tabs({"128", "0", "0", "0"})}) {
        int16_t four = 4;
        EXPECT_EQ(raisedError([&] { str->QorTabStringToDec(text, four); }), ErrNo::Overflow);
    }
}

TEST_F(StrUtlTest, DecToTabStringWritesBytesMostSignificantFirst)
{
    struct Case { int32_t dec; int16_t bytes; QString text; };
    // Only the first field may leave the range 0 to 255: 300 in one byte stays "300". For -1 in
    // two bytes, rounding down gives -1 for the 256s and leaves -1 + 256 = 255.
    const Case cases[] = {
        {258, 2, tabs({"1", "2"})},
        {0, 1, "0"},
        {258, 0, ""},
        {2147483647, 4, tabs({"127", "255", "255", "255"})},
        {300, 1, "300"},
        {-1, 2, tabs({"-1", "255"})},
        {65535, 3, tabs({"0", "255", "255"})},
    };
    for (const Case &c : cases) {
        int16_t bytes = c.bytes;
        EXPECT_EQ(str->QorDecToTabString(c.dec, bytes), c.text) << c.dec << " / " << c.bytes;
        EXPECT_EQ(bytes, c.bytes);
    }
    // The byte count alone raises the error, however small the number is.
    int16_t five = 5;
    EXPECT_EQ(raisedError([&] { str->QorDecToTabString(1, five); }), ErrNo::Overflow);
}

TEST_F(StrUtlTest, TabStringToHexAndSepTabString)
{
    QString text = tabs({"10", "255"});
    int16_t three = 3, zero = 0;
    // The third byte has no field and reads as 0, which adds "00".
    EXPECT_EQ(str->QorTabStringToHex(text, three), "0AFF00");
    EXPECT_EQ(str->QorTabStringToHex(text, zero), "");
    QString wide = tabs({"256", "1"});
    int16_t two = 2;
    // Two digits are a minimum, not a limit: 256 gives "100" and 1 gives "01", so the bytes no
    // longer line up in pairs.
    EXPECT_EQ(str->QorTabStringToHex(wide, two), "10001");

    struct Case { int16_t from, to; QString result; };
    QString list = tabs({"1", "2", "3"});
    // A range past the end still adds its separator, so 3 to 4 gives "3" and a tab, while a start
    // of 0 is raised to 1.
    for (const Case &c : {Case{2, 3, tabs({"2", "3"})}, {3, 4, "3\t"}, {0, 1, "1"}, {2, 2, "2"}}) {
        int16_t from = c.from, to = c.to;
        EXPECT_EQ(str->QorSepTabString(list, from, to), c.result) << c.from << "-" << c.to;
        EXPECT_EQ(from, c.from);
    }
    int16_t from = 3, to = 2;
    EXPECT_EQ(raisedError([&] { str->QorSepTabString(list, from, to); }), ErrNo::InvalidCall);
    // The bounds are still reversed here, but an empty text is answered before they are compared.
    QString empty;
    EXPECT_EQ(str->QorSepTabString(empty, from, to), "");
}

TEST_F(StrUtlTest, RawToAsciiDecodesUpToTheFirstCodeBelowOne)
{
    struct Case { QString raw; QString text; };
    // Codes 132 and 129 to 154 in the first rows are DOS umlauts and get translated, while 228 is
    // already the ANSI code and passes unchanged. An empty field reads as 0 and so ends the text
    // just as "0" or "-3" does.
    const Case cases[] = {
        {tabs({"72", "132", "0", "65"}), QStringLiteral("H\u00E4")},
        {tabs({"129", "142", "148", "153", "154"}), QStringLiteral("\u00FC\u00C4\u00F6\u00D6\u00DC")},
        {tabs({"65", "66"}), "AB"},
        {tabs({"65", "", "66"}), "A"},
        {tabs({"65", "-3", "66"}), "A"},
        {tabs({"228", "128"}), QStringLiteral("\u00E4\u20AC")},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(str->QorRawToAscii(c.raw), c.text) << c.raw.toStdString();
    // 256 fits a 16-bit value and fails the range check of a character; 40000 already fails the
    // conversion to 16 bits, hence the different error.
    EXPECT_EQ(raisedError([&] { str->QorRawToAscii(tabs({"65", "256"})); }), ErrNo::InvalidCall);
    EXPECT_EQ(raisedError([&] { str->QorRawToAscii(tabs({"65", "40000"})); }), ErrNo::Overflow);
}

TEST_F(StrUtlTest, SmallConversions)
{
    QString raw = tabs({"0A", "FF", ""});
    EXPECT_EQ(str->QorRawToNormal(raw), "0AFF");
    int16_t classId = 28;
    EXPECT_EQ(str->QorGetClassIdString(classId), "28");
    classId = -5;
    EXPECT_EQ(str->QorGetClassIdString(classId), "-5");
    // Bound by value because the list's elements are const and the member takes a modifiable
    // reference. Only the first comma changes: "1,5,6" gives "1.5,6".
    for (auto [in, out] : {std::pair<QString, QString>{"1,5", "1.5"}, {"1,5,6", "1.5,6"}, {"15", "15"}, {"", ""}}) {
        EXPECT_EQ(str->QorGetCommaValue(in), out);
    }
}
