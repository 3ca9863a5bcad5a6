/*
 * Checks getProfileString against INI texts given byte by byte, so that line ends, code page and
 * byte order mark are exactly as stated. The tests write the fixture's file and ask for single
 * values, mostly through read, whose default "<default>" tells a missing entry from one that is
 * present but empty.
 */
#include "system/ProfileReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qor::sys;

namespace {
struct ProfileReaderTest : ::testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Arvold.ini"));

    // Truncates first, so a shorter text leaves no rest of a longer one. A failed ASSERT leaves
    // this helper but not the calling test.
    void write(const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QString read(const char *section, const char *key, const char *def = "<default>")
    {
        return getProfileString(QString::fromUtf8(section), QString::fromUtf8(key), QString::fromUtf8(def), path);
    }
};

// Holds the awkward forms side by side: a key before the first section, a key repeated in other
// case, a repeated section, comments, quotes in pairs and alone, and a key without "=".
const QByteArray kIni = "; plug-in INI file\r\n"
                        "orphan=outside any section\r\n"
                        "[Device Templates 1.0]\r\n"
                        "DeviceTemplate_1 = 80:00:01,Arvold, arvold.xif  \r\n"
                        "deviceTEMPLATE_1=second copy\r\n"
                        "  ; indented comment\r\n"
                        "Quoted=\"  kept blanks  \"\r\n"
                        "Single=' x '\r\n"
                        "Unbalanced=\"x\r\n"
                        "TwoPairs=\"a\" \"b\"\r\n"
                        "Empty=\r\n"
                        "Bare key\r\n"
                        "Inline=a ; not a comment\r\n"
                        "[Varnel Arvold CPs 1.0 :DeviceTemplate_1]\r\n"
                        "DefaultOn=12,x\r\n"
                        "[ DEVICE templates 1.0 ]\r\n"
                        "DeviceTemplate_1=from the repeated section\r\n"
                        "DeviceTemplate_2=only here\r\n";
} // namespace

TEST_F(ProfileReaderTest, ReadsByThePlatformRules)
{
    write(kIni);
    // A repeated key yields its first copy, yet a key missing from the first section is still
    // found in a later one of the same name. One outer pair of quotes goes and the rest stays, so
    // TwoPairs keeps its two inner quotes. "Empty" and "Bare key" count as present and give an
    // empty text, not the default.
    const struct {
        const char *section, *key, *expected;
    } cases[] = {
        {"Device Templates 1.0", "DeviceTemplate_1", "80:00:01,Arvold, arvold.xif"}, // trimmed, first wins
        {"device templates 1.0", "devicetemplate_1", "80:00:01,Arvold, arvold.xif"}, // case
        {"  Device Templates 1.0 ", " DeviceTemplate_1 ", "80:00:01,Arvold, arvold.xif"},
        {"Device Templates 1.0", "DeviceTemplate_2", "only here"},     // later section of the same name
        {"Device Templates 1.0", "Quoted", "  kept blanks  "},
        {"Device Templates 1.0", "Single", " x "},
        {"Device Templates 1.0", "Unbalanced", "\"x"},
        {"Device Templates 1.0", "TwoPairs", "a\" \"b"},
        {"Device Templates 1.0", "Empty", ""},
        {"Device Templates 1.0", "Bare key", ""},
        {"Device Templates 1.0", "Inline", "a ; not a comment"},
        {"Device Templates 1.0", "; indented comment", "<default>"},
        {"Device Templates 1.0", "orphan", "<default>"},
        {"Varnel Arvold CPs 1.0 :DeviceTemplate_1", "DefaultOn", "12,x"},
        {"Varnel Arvold CPs 1.0:DeviceTemplate_1", "DefaultOn", "<default>"}, // inner blanks count
        {"Missing Section", "DefaultOn", "<default>"},
        {"Device Templates 1.0", "Missing", "<default>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(read(c.section, c.key), QString::fromUtf8(c.expected)) << c.section << " / " << c.key;
}

TEST_F(ProfileReaderTest, LineEndsCodePageCutAndRereading)
{
    // In code page 1252 the byte E9 is an e with acute accent and 80 is the euro sign.
    write("[S]\rA=cr only\r[T]\nB=lf only\n[U]\r\nC=\xE9t\xE9 \x80\r\n");
    EXPECT_EQ(read("S", "A"), QStringLiteral("cr only"));
    EXPECT_EQ(read("T", "B"), QStringLiteral("lf only"));
    EXPECT_EQ(read("u", "c"), QStringLiteral("\u00E9t\u00E9 \u20AC"));
    EXPECT_EQ(read("\u00C9", "x"), QStringLiteral("<default>"));

    // Of the 301 characters 254 come back, and a zero byte ends the value, so "cd" is lost. The
    // section's bytes C9 T C9 are also found by their lower-case letters.
    write("[S]\r\nLong=" + QByteArray(300, 'a') + "b\r\nNul=ab" + QByteArray(1, '\0') + "cd\r\n[\xC9T\xC9]\r\nk=v\r\n");
    EXPECT_EQ(read("S", "Long"), QString(254, QLatin1Char('a')));
    EXPECT_EQ(read("S", "Nul"), QStringLiteral("ab"));
    EXPECT_EQ(getProfileString(QStringLiteral("\u00E9t\u00E9"), QStringLiteral("K"), {}, path), QStringLiteral("v"));

    write("[S]\r\nLong=changed\r\n"); // no caching between calls
    EXPECT_EQ(read("S", "Long"), QStringLiteral("changed"));
}

TEST_F(ProfileReaderTest, Utf8ByteOrderMarkIsSkipped)
{
    // A complete mark at the start switches the text to UTF-8, where C3 B6 is one letter. Two of
    // its three bytes count as ordinary letters, and because they stand before the bracket the
    // line opens no section.
    const struct {
        QByteArray file;
        const char *section, *key, *expected;
    } cases[] = {
        {"\xEF\xBB\xBF[Device Templates 1.0]\r\nDeviceTemplate_1=80:00:01\r\n", "Device Templates 1.0", "DeviceTemplate_1", "80:00:01"},
        {"\xEF\xBB\xBF[S]\nA=lf\n", "S", "A", "lf"},
        {"\xEF\xBB\xBF; comment\r\n[S]\r\nA=second line\r\n", "S", "A", "second line"},
        {"\xEF\xBB\xBF[Gr\xC3\xB6\xC3\x9F" "e]\r\nA=\xE2\x82\xAC 5\r\n", "Gr\u00F6\u00DFe", "A", "\u20AC 5"}, // UTF-8 text
        {"\xEF\xBB\xBF", "S", "A", "<default>"},
        {"\xEF\xBB[S]\r\nA=x\r\n", "S", "A", "<default>"}, // no mark: 1252 letters before the bracket
        {"[S]\r\nA=\xEF\xBB\xBF\r\n", "S", "A", "\u00EF\u00BB\u00BF"}, // 1252 letters inside the file
    };
    for (const auto &c : cases) {
        write(c.file);
        EXPECT_EQ(read(c.section, c.key), QString::fromUtf8(c.expected)) << c.file.toHex().toStdString();
    }
}

TEST_F(ProfileReaderTest, MissingOrUnreadableFileGivesTheDefault)
{
    // Nothing has been written yet, so the path names no file; the last two checks pass a folder
    // and an empty path.
    EXPECT_EQ(read("S", "A", ""), QString());
    EXPECT_EQ(read("S", "A"), QStringLiteral("<default>"));
    EXPECT_EQ(getProfileString(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("d"), dir.path()), QStringLiteral("d"));
    EXPECT_EQ(getProfileString(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("d"), QString()), QStringLiteral("d"));
}
