/*
 * Checks the conversion between the bytes of a value and the text a host sees. Raw text has
 * decimal numbers with tabs between them; RawHex has two upper-case digits and a tab after each
 * byte. The first test converts in both directions, the next two cover what parseValue accepts and
 * refuses, and the last covers the names that choose a format.
 */
#include "LnsFixture.h"
#include "lns/RawFormat.h"

using namespace lnstest;

namespace {
// Builds the value from numbers, so zero bytes need no explicit length as they would in a string
// literal. 255 becomes the single byte FF.
QByteArray bytes(std::initializer_list<int> b)
{
    QByteArray out;
    for (int v : b)
        out.append(char(uint8_t(v)));
    return out;
}
} // namespace

TEST(RawFormatTest, RendersRawAndRawHex)
{
    struct Case {
        QByteArray raw;
        const char *rawText;
        const char *hexText;
    } cases[] = {
        {bytes({7}), "7", "07\t"},
        {bytes({1, 44}), "1\t44", "01\t2C\t"},
        {bytes({255, 255, 0, 128}), "255\t255\t0\t128", "FF\tFF\t00\t80\t"},
        {bytes({0x48, 0, 0x61}), "72\t0\t97", "48\t00\t61\t"}, // zero bytes stay, also in the middle
    };
    for (const Case &c : cases) {
        EXPECT_EQ(formatValue(c.raw, ValueFormat::Raw), QString::fromLatin1(c.rawText));
        // Default renders just as Raw does.
        EXPECT_EQ(formatValue(c.raw, ValueFormat::Default), QString::fromLatin1(c.rawText));
        EXPECT_EQ(formatValue(c.raw, ValueFormat::RawHex), QString::fromLatin1(c.hexText));
        EXPECT_EQ(parseValue(c.rawText, ValueFormat::Raw, c.raw.size()), c.raw);
        EXPECT_EQ(parseValue(c.hexText, ValueFormat::RawHex, c.raw.size()), c.raw);
    }
}

TEST(RawFormatTest, RawHexPutsAcceptLowerCaseNulSuffixAndShortValues)
{
    EXPECT_EQ(parseValue("2c\tff\t", ValueFormat::RawHex, 2), bytes({0x2C, 0xFF}));
    // The last byte may lack its tab, and a zero character at the end is ignored.
    EXPECT_EQ(parseValue("4C\t6f" + QString(QChar(0)), ValueFormat::RawHex, 2), bytes({0x4C, 0x6F}));
    // Missing bytes are filled with zeros at the end, so one byte given for a size of 4 is enough.
    EXPECT_EQ(parseValue("41\t", ValueFormat::RawHex, 4), bytes({0x41, 0, 0, 0}));
    EXPECT_EQ(parseValue("", ValueFormat::RawHex, 2), bytes({0, 0}));
}

TEST(RawFormatTest, MalformedPutsAreRefused)
{
    struct Case {
        QString text;
        ValueFormat format;
        int size;
    } cases[] = {
        {"256\t0", ValueFormat::Raw, 2},  {"-1\t255", ValueFormat::Raw, 2}, {"1\t2\t3", ValueFormat::Raw, 2},
        {"1", ValueFormat::Raw, 2},       {"a\t1", ValueFormat::Raw, 2},    {"", ValueFormat::Raw, 1},
        {"1\t44\t", ValueFormat::Raw, 2}, {"0G\t", ValueFormat::RawHex, 1}, {"123\t", ValueFormat::RawHex, 1},
        {"01\t02\t03\t", ValueFormat::RawHex, 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorOf([&] { parseValue(c.text, c.format, c.size); }), LnsErr::InvalidValue) << c.text.toStdString();
}

TEST(RawFormatTest, FormatNamesAreRecognisedWithoutRegardToCase)
{
    EXPECT_EQ(formatOf("RAW"), ValueFormat::Raw);
    EXPECT_EQ(formatOf("raw_hex"), ValueFormat::RawHex);
    EXPECT_EQ(formatOf(""), ValueFormat::Default);
    // An unknown name is no error; it selects Default.
    EXPECT_EQ(formatOf("SI"), ValueFormat::Default);
}
