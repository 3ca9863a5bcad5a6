/*
 * Exercises the conversion between Unicode text and the 256 one-byte codes of Windows code page
 * 1252. A round trip over all the bytes comes first, then the irregular range 0x80 to 0x9F, sample
 * texts, the case mapping, and the first-character functions asc and chr. Text outside the page
 * becomes a question mark, while invalid arguments to asc and chr raise an error.
 */
#include "runtime/Cp1252.h"
#include "RuntimeTestSupport.h"

#include <gtest/gtest.h>

using namespace qor;
using qor::rt::test::errorOf;

TEST(Cp1252, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    QString text = cp1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(cp1252::encode(text), all);
    for (int b = 0; b < 256; ++b) {
        EXPECT_TRUE(cp1252::canEncode(text[b])) << b;
        EXPECT_EQ(cp1252::toCode(cp1252::toChar(uint8_t(b))), b) << b;
    }
}

TEST(Cp1252, TheRange80To9FMapsToTheCodePagesCharacters)
{
    // The five codes the code page leaves undefined keep their own number.
    const char16_t expected[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    // Entry i belongs to code 0x80 + i, so i = 0 is 0x80, the euro sign U+20AC. Both directions
    // are compared with the table, because a round trip alone would not notice two swapped
    // entries.
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(cp1252::toChar(uint8_t(0x80 + i)).unicode(), expected[i]) << 0x80 + i;
        EXPECT_EQ(cp1252::toCode(QChar(expected[i])), 0x80 + i) << 0x80 + i;
    }
}

TEST(Cp1252, TextsOfTheSystemEncodeToTheirCodes)
{
    struct Case { QString text; QByteArray bytes; };
    // Some byte literals are split because a hex escape takes in every hex digit after it:
    // "\xB0C]" would be read as the one code 0xB0C. The text with a zero character passes its
    // length, since QByteArray would otherwise stop at the zero byte.
    const Case cases[] = {
        {QStringLiteral("Lonworks®-Info"), QByteArray("Lonworks\xAE-Info")},
        {QStringLiteral("[°C]"), QByteArray("[\xB0" "C]")},
        {QStringLiteral("a¦b¶c"), QByteArray("a\xA6" "b\xB6" "c")},
        {QStringLiteral("ß ä ö ü Ä Ö Ü"), QByteArray("\xDF \xE4 \xF6 \xFC \xC4 \xD6 \xDC")},
        {QStringLiteral("5 €"), QByteArray("5 \x80")},
        {QString(QChar(0)) + QLatin1Char('x'), QByteArray("\0x", 2)},
        {QStringLiteral("→"), QByteArray("?")}, // not in the code page
    };
    for (const Case &c : cases) {
        EXPECT_EQ(cp1252::encode(c.text), c.bytes) << c.text.toStdString();
        // The replacement loses the character: "?" decodes to a question mark and not to the
        // arrow, so the way back is not checked.
        if (c.bytes != "?") {
            EXPECT_EQ(cp1252::decode(c.bytes), c.text) << c.text.toStdString();
        }
    }
    EXPECT_FALSE(cp1252::canEncode(QChar(0x2192)));
}

TEST(Cp1252, CaseMappingFollowsTheCodePagesLetters)
{
    struct Case { int lower; int upper; };
    // The numbers are code page codes, not Unicode values. Most pairs lie 0x20 apart, but 0x9A and
    // 0x8A differ by 0x10, and 0xFF pairs with 0x9F, so no single offset gives the mapping.
    const Case pairs[] = {
        {'a', 'A'}, {'z', 'Z'}, {0xE4, 0xC4} /* ä Ä */, {0xF6, 0xD6}, {0xFC, 0xDC}, {0xE0, 0xC0},
        {0xFE, 0xDE}, {0x9A, 0x8A} /* š Š */, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F} /* ÿ Ÿ */,
    };
    for (const Case &c : pairs) {
        QChar lo = cp1252::toChar(uint8_t(c.lower)), up = cp1252::toChar(uint8_t(c.upper));
        EXPECT_EQ(cp1252::upper(lo), up) << c.lower;
        EXPECT_EQ(cp1252::lower(up), lo) << c.upper;
    }
    // Characters without a partner stay: ß, µ, ×, ÷, digits and signs.
    for (int code : {0xDF, 0xB5, 0xD7, 0xF7, int('1'), int('%'), 0xB0}) {
        QChar c = cp1252::toChar(uint8_t(code));
        // Plain Unicode mapping would turn µ into the Greek capital U+039C, which the code page
        // does not have.
        EXPECT_EQ(cp1252::upper(c), c) << code;
        EXPECT_EQ(cp1252::lower(c), c) << code;
    }
    // The mapping goes character by character, so ß stays as it is within an upper-cased word and
    // the text keeps its length.
    EXPECT_EQ(cp1252::upper(QStringLiteral("Grüße, ärger")), QStringLiteral("GRÜßE, ÄRGER"));
    EXPECT_EQ(cp1252::lower(QStringLiteral("ÖL-ÜBER")), QStringLiteral("öl-über"));
    // The mapping never leaves the code page.
    for (int b = 0; b < 256; ++b) {
        QChar c = cp1252::toChar(uint8_t(b));
        EXPECT_TRUE(cp1252::canEncode(cp1252::upper(c))) << b;
        EXPECT_TRUE(cp1252::canEncode(cp1252::lower(c))) << b;
    }
}

TEST(Cp1252, AscAndChrUseCodes0To255)
{
    struct Case { QString text; int code; };
    const Case cases[] = {
        {QStringLiteral("A"), 65}, {QStringLiteral("Abc"), 65}, {QStringLiteral("ä"), 228},
        {QStringLiteral("Ä"), 196}, {QStringLiteral("€"), 128}, {QStringLiteral("ß"), 223},
        {QString(QChar(0)), 0}, {QStringLiteral("ÿ"), 255},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(cp1252::asc(c.text), c.code) << c.code;
        // A longer text gives the code of its first character, so the way back is compared with
        // that character: "Abc" gives 65, and 65 gives "A".
        EXPECT_EQ(cp1252::chr(c.code), c.text.left(1)) << c.code;
    }
    EXPECT_EQ(cp1252::asc(QStringLiteral("→")), 63);
    EXPECT_EQ(errorOf([] { cp1252::asc(QString()); }), ErrNo::InvalidCall);
    // Codes outside 0 to 255 raise an error instead of wrapping; cut to a byte, 256 would become
    // 0.
    EXPECT_EQ(errorOf([] { cp1252::chr(256); }), ErrNo::InvalidCall);
    EXPECT_EQ(errorOf([] { cp1252::chr(-1); }), ErrNo::InvalidCall);
}
