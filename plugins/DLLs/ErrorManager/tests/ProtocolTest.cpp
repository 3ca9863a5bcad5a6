/*
 * Checks the text of the error protocol, which the tests read from the dialog after raising an
 * error through the fixture. ProtocolTest fills in the product, version and support header; a test
 * then changes properties, the clock or the version record and calls protocolOf(). The first test
 * compares the complete text, and later ones pick lines by index, so a line added to or removed
 * from the protocol shifts their numbers. cutAtNull is tested directly at the end.
 */
#include "ErrMngFixture.h"
#include "Protocol.h"
#include "ResText.h"

using namespace kestrom;

namespace {
// Lets the expected text be written with plain "\n" while the protocol uses CR LF. UTF-8 decoding
// keeps letters such as "ß" intact.
QString crlf(const char *lines) { return QString::fromUtf8(lines).replace(QStringLiteral("\n"), QStringLiteral("\r\n")); }

QString rule() { return QString(70, QLatin1Char('-')); }

// The protocol of the fixture's error, with `|` standing for the rules.
QString expected(const char *text) { return crlf(text).replace(QStringLiteral("|\r\n"), rule() + QStringLiteral("\r\n")); }
} // namespace

class ProtocolTest : public ErrMngTest {
protected:
    void SetUp() override
    {
        // The test framework calls only this override, so the base setup has to be called by hand,
        // and before mgr is used.
        ErrMngTest::SetUp();
        mgr->letQorErrProductName(QStringLiteral("Light Controller"));
        mgr->letQorErrAppMajor(1);
        mgr->letQorErrAppMinor(2);
        mgr->letQorErrAppRevision(3);
        mgr->letQorErrSupportHeader(QStringLiteral("Hotline 0000"));
    }
    QString protocolOf(int32_t number = 6)
    {
        // The answer of onError is dropped; the protocol is the one the dialog received for this
        // latest error, so repeated calls see changed properties.
        onError(number);
        return ui.dlg.state.protocol;
    }
    // The protocol ends in CR LF, so the list ends with an empty string after the last rule.
    QStringList linesOf(const QString &protocol) { return protocol.split(QStringLiteral("\r\n")); }
};

TEST_F(ProtocolTest, EnglishProtocolLineByLine)
{
    mgr->QorCallStack(QStringLiteral("[M_PlugIn] Public Sub Main()"));
    // History entries carry the time of their own call: the first stays at 14:05:09, while the
    // second and the error itself get 14:05:11.
    now = now.addSecs(2);
    mgr->QorCallStack(QStringLiteral("[M_PlugIn] Public Function InitApp()"));
    EXPECT_EQ(protocolOf(), expected("|\n"
                                     "E R R O R   P R O T O C O L  Light Controller\n"
                                     "|\n"
                                     "GENERAL ADVICE:\n"
                                     "Hotline 0000\n"
                                     "|\n"
                                     "USER INFORMATION:\n"
                                     "          Name:\t\n"
                                     "          Company:\t\n"
                                     "          Street:\t\n"
                                     "          Zip-Code / Town:\t\n"
                                     "          Country:\t\n"
                                     "          Telephone:\t\n"
                                     "          Fax:\t\n"
                                     "|\n"
                                     "PROGRAM INFORMATION:\n"
                                     "          Light Controller 1.2.3\n"
                                     "|\n"
                                     "ERROR DESCRIPTION:\n"
                                     "          Module:\tM_PlugIn\n"
                                     "          Procedure:\tMain\n"
                                     "          Line-No.:\t10\n"
                                     "          Error-No:\t6\n"
                                     "          Description:\tOverflow\n"
                                     "          Date/Time:\t07.03.01 14:05:11\n"
                                     "|\n"
                                     "HISTORY:\n"
                                     "          14:05:09 [M_PlugIn] Public Sub Main()\n"
                                     "          14:05:11 [M_PlugIn] Public Function InitApp()\n"
                                     "|\n"
                                     "SYSTEMINFO:\n"
                                     "          Plattform:\tWindows NT\n"
                                     "          Version:\t6.1\n"
                                     "          Build:\t18   Service Pack 3\n"
                                     "|\n"));
}

TEST_F(ProtocolTest, GermanProtocolAndUserInformationInPrintOrder)
{
    // Each field gets its own letter, so two swapped fields would show up in the comparison below.
    mgr->letQorErrLanguage(2000);
    mgr->letQorErrLicenseName(QStringLiteral("N"));
    mgr->letQorErrLicenseCompany(QStringLiteral("C"));
    mgr->letQorErrLicenseStreet(QStringLiteral("S"));
    mgr->letQorErrLicenseTown(QStringLiteral("T"));
    mgr->letQorErrLicenseCountry(QStringLiteral("L"));
    mgr->letQorErrLicenseTel(QStringLiteral("P"));
    mgr->letQorErrLicenseFax(QStringLiteral("F"));
    mgr->letQorErrLicenseSN(QStringLiteral("A1"));
    QStringList lines = linesOf(protocolOf());
    EXPECT_EQ(lines[1], QStringLiteral("F E H L E R P R O T O K O L L  Light Controller"));
    EXPECT_EQ(lines.mid(6, 8), QStringList({QStringLiteral("BENUTZERANGABEN:"), QStringLiteral("          Name:\tN"),
                                            QStringLiteral("          Unternehmen:\tC"), QString::fromUtf8("          Straße:\tS"),
                                            QStringLiteral("          Plz / Ort:\tT"), QStringLiteral("          Land:\tL"),
                                            QStringLiteral("          Telefon:\tP"), QStringLiteral("          Telefax:\tF")}));
    EXPECT_EQ(lines[15], QStringLiteral("PROGRAMM-INFORMATIONEN:"));
    // The serial number follows the version after a comma. The protocol in the first test, which
    // sets none, ends this line at the version.
    EXPECT_EQ(lines[16], QStringLiteral("          Light Controller 1.2.3, Seriennummer: A1"));
    EXPECT_EQ(lines[18], QStringLiteral("FEHLERBESCHREIBUNG:"));
    EXPECT_EQ(lines[19], QStringLiteral("          Modul:\tM_PlugIn"));
    EXPECT_EQ(lines[24], QStringLiteral("          Datum/Uhrzeit:\t07.03.01 14:05:09"));
    EXPECT_EQ(lines[26], QStringLiteral("HISTORIE:"));
}

TEST_F(ProtocolTest, ShapeAndEdgeCases)
{
    // An empty history: the heading is followed directly by the rule.
    QStringList lines = linesOf(protocolOf());
    EXPECT_EQ(lines[26], QStringLiteral("HISTORY:"));
    EXPECT_EQ(lines[27], rule());
    // Eight rules: one at the start, one under the title, and one after each of the six sections.
    // An empty history does not drop its own.
    EXPECT_EQ(lines.count(rule()), 8);
    EXPECT_EQ(lines.first(), rule());
    EXPECT_TRUE(ui.dlg.state.protocol.endsWith(rule() + QStringLiteral("\r\n")));

    // Without a support header the advice is the library's own text 5.
    mgr->letQorErrSupportHeader({});
    EXPECT_EQ(linesOf(protocolOf())[4], LoadResText(5, 1000));
    // Guards the comparison above, which would also hold if both texts were empty.
    EXPECT_FALSE(LoadResText(5, 1000).isEmpty());
}

TEST_F(ProtocolTest, ProgramLineShowsNegativeNumbersAndTheSerialNumber)
{
    // Version parts are printed as signed numbers between dots, so -2 gives "1.-2.3".
    mgr->letQorErrAppMinor(-2);
    EXPECT_EQ(linesOf(protocolOf())[16], QStringLiteral("          Light Controller 1.-2.3"));
    mgr->letQorErrLicenseSN(QStringLiteral("A1"));
    EXPECT_EQ(linesOf(protocolOf())[16], QStringLiteral("          Light Controller 1.-2.3, Serial Number: A1"));
}

TEST_F(ProtocolTest, SystemInformationFromTheVersionRecord)
{
    struct Case {
        uint32_t platform;
        const char *servicePack;
        const char *platformLine;
        const char *buildLine;
    };
    // Platforms 3 and 10 have no name and leave the label with nothing after its TAB. The service
    // pack follows the build number after three blanks, which stay even when it is empty.
    const Case cases[] = {
        {0, "", "          Plattform:\tWin32s", "          Build:\t18   "},
        {1, "A\0B", "          Plattform:\tWindows 95", "          Build:\t18   A"},
        {3, "x", "          Plattform:\t", "          Build:\t18   x"},
        {10, "Linux 6.1.0", "          Plattform:\t", "          Build:\t18   Linux 6.1.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.platformLine);
        version.platformId = c.platform;
        // "A\0B" needs its length of 3, because with -1 the conversion would stop at the NUL and
        // the cut to "A" would go untested.
        version.servicePack = QString::fromUtf8(c.servicePack, c.platform == 1 ? 3 : -1);
        QStringList lines = linesOf(protocolOf());
        qsizetype at = lines.indexOf(QStringLiteral("SYSTEMINFO:"));
        // A missing heading gives -1, and the lines read below would then be unrelated ones from
        // the top.
        ASSERT_GT(at, 0);
        EXPECT_EQ(lines[at + 1], QString::fromUtf8(c.platformLine));
        EXPECT_EQ(lines[at + 2], QStringLiteral("          Version:\t6.1"));
        EXPECT_EQ(lines[at + 3], QString::fromUtf8(c.buildLine));
    }
}

TEST_F(ProtocolTest, UnknownLanguageLeavesLabelsAndHeadingsEmpty)
{
    // Without texts for a language the layout still holds: indents, TABs, values and the eight
    // rules stay in place, and only the words are gone.
    mgr->letQorErrLanguage(3000);
    QStringList lines = linesOf(protocolOf());
    EXPECT_EQ(lines[1], QStringLiteral("  Light Controller"));
    EXPECT_EQ(lines[6], QString());
    EXPECT_EQ(lines[7], QStringLiteral("          \t"));
    EXPECT_EQ(lines[19], QStringLiteral("          \tM_PlugIn"));
    EXPECT_EQ(lines.count(rule()), 8);
}

TEST(CutAtNull, EndsBeforeTheFirstNulOrKeepsTheWholeText)
{
    EXPECT_EQ(cutAtNull(QStringLiteral("SP3")), QStringLiteral("SP3"));
    // The explicit lengths carry the NUL into the string: 3 letters, the NUL and 4 letters make 8.
    EXPECT_EQ(cutAtNull(QString::fromUtf8("SP3\0junk", 8)), QStringLiteral("SP3"));
    EXPECT_EQ(cutAtNull(QString::fromUtf8("\0x", 2)), QString());
}
