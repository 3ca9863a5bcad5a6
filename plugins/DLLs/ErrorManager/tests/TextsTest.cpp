/*
 * Checks the lookup of the library's texts by number, language and part, and the filling of a file
 * name into a text. A lookup that finds nothing is expected to give an empty string.
 */
#include "ResText.h"

#include <gtest/gtest.h>

using namespace kestrom;

TEST(LoadResText, PartsLanguagesAndFailures)
{
    struct Case {
        int16_t n, language, part;
        const char *text;
    };
    // Number and language are added to form the key: 15 + 1000 is 1015, and -990 + 2000 meets the
    // English text 10 at 1010. 10 + 32760 is 32770, above the 16-bit limit of 32767.
    const Case cases[] = {
        {15, 1000, 1, "Module:"},
        {15, 1000, 0, "Module:"}, // part 0 counts as 1
        {15, 1000, 5, "Description:"},
        {15, 1000, 6, ""},
        {15, 2000, 3, "Zeilen-Nr.:"},
        {52, 2000, 1, "Straße:"},
        {22, 2000, 1, "Details >>"},
        {10, 3000, 1, ""},        // a language without texts
        {11, 1000, 1, ""},        // a number the table lacks
        {10, 32760, 1, ""},       // the sum overflows 16 bits
        {-990, 2000, 1, "Error"}, // 1010
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.language) + "/" + std::to_string(c.part));
        EXPECT_EQ(LoadResText(c.n, c.language, c.part), QString::fromUtf8(c.text));
    }
}

TEST(LoadResText, PlaceHolderFilledInBothLanguages)
{
    EXPECT_EQ(Texts(1000).withPlaceHolder(8, QStringLiteral("/p/x.ERR")), QStringLiteral("Overwrite existing file '/p/x.ERR' ?"));
    EXPECT_EQ(Texts(2000).withPlaceHolder(9, QStringLiteral("/p/x.ERR")),
              QStringLiteral("Das Fehlerprotokoll wurde in die Datei '/p/x.ERR' geschrieben !"));
}
