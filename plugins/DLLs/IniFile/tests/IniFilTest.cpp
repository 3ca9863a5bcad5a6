/*
 * Runs the INI reader against INI text in a temporary folder and against late-bound fake LNS
 * objects. The fixture writes a default text before each test, and a test may replace it midway:
 * the reader opens the file anew for each lookup, so the new text counts at once. Small helpers
 * turn literals into the modifiable variables that the reader's reference parameters need.
 * Expected results cover the difference between -1, 0 and a raised error, and the points where the
 * numbered lists end.
 */
#include "FakeLns.h"
#include "Qor_IniFil.h"
#include "RaisedError.h"

#include "automation/ClassRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qor;
using namespace inifil_test;

namespace {
// The gaps are deliberate. Entry 3 of the template list is absent, so template 4 is out of reach
// although its sections exist, and template 2 has registrations 1 and 3 but no 2. Entry 2 holds a
// program id alone, for the fields that are missing.
const char *const kArvoldIni = R"([Device Templates 1.0]
DeviceTemplate_1=80:00:0C:50:3C:03:04:1A,Arvold Two,arvold.xif
DeviceTemplate_2=80:00:0C:50:3C:03:04:1B
DeviceTemplate_4=80:00:0C:50:3C:03:04:1D,Behind The Gap,gap.xif

[Varnel Arvold CPs 1.0 :DeviceTemplate_1]
DefaultOn=12,x
Levels=3,7,9
NoNumber=abc
Empty=
Big=40000
Half=2.5

[Varnel Arvold CPs 1.0 :DeviceTemplate_2]
DefaultOn=7

[Varnel Arvold CPs 1.0 :DeviceTemplate_4]
DefaultOn=44

[LNS Registration 1.0 :DeviceTemplate_1]
LNS_Reg_1=1
LNS_Reg_2=3

[LNS Registration 1.0 :DeviceTemplate_2]
LNS_Reg_1=2
LNS_Reg_3=5

[LNS Registration 1.0 :DeviceTemplate_4]
LNS_Reg_1=1
)";

// Ends in a blank, because the reader appends ":DeviceTemplate_<n>" to it and the section headers
// above have a blank before the colon.
const QString kSection = QStringLiteral("Varnel Arvold CPs 1.0 ");
const QString kTemplate1 = QStringLiteral("80:00:0C:50:3C:03:04:1A");
const QString kTemplate2 = QStringLiteral("80:00:0C:50:3C:03:04:1B");
const QString kTemplate4 = QStringLiteral("80:00:0C:50:3C:03:04:1D");

class IniFilTest : public ::testing::Test {
protected:
    void SetUp() override { useIni(kArvoldIni); }

    // Rewrites the same file, truncating it so that nothing of a longer earlier text remains, and
    // closes it before the reader can open it.
    void useIni(const QByteArray &text)
    {
        QString path = dir.filePath("Arvold.ini");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        ini->setIniFilename(path);
    }

    // No template number is passed: the reader has to find it by comparing the program id with the
    // list, and it then picks the section.
    int16_t cpIndex(const QString &name, const QString &programId)
    {
        QString cp = name, section = kSection;
        ObjectRef dvt = makeTemplate(programId);
        return ini->QorIniGetCpIndex10(cp, section, dvt);
    }

    // A network of two devices: "Lamp" of template 1 with the LonMark objects "Ctrl" (index 0)
    // and "Sensor" (index 2), "Other" of an unlisted template with "Ctrl" (index 0), and "Gap" of
    // template 4, which stands behind a gap of the list.
    ObjectRef network()
    {
        return makeDevices({
            {"Lamp", makeDevice(makeTemplate(kTemplate1), {{"Ctrl", makeLonMarkObject(0)}, {"Sensor", makeLonMarkObject(2)}})},
            {"Other", makeDevice(makeTemplate("80:00:0C:50:3C:03:04:FF"), {{"Ctrl", makeLonMarkObject(0)}})},
            {"Gap", makeDevice(makeTemplate(kTemplate4), {{"Ctrl", makeLonMarkObject(0)}})},
        });
    }

    // Takes the collection by value so that a test can pass nullptr. The out-arguments are cleared
    // first; otherwise objects from an earlier successful check could pass for results of this
    // one.
    VbBool checkLmos(ObjectRef devices, const QString &device, const QString &lmo)
    {
        QString d = device, l = lmo;
        foundDev = foundLmos = foundLmo = nullptr;
        return ini->QorIniCheckLmos10(devices, d, l, foundDev, foundLmos, foundLmo);
    }

    QTemporaryDir dir;
    std::shared_ptr<Qor_IniFil> ini = createObject<Qor_IniFil>(QStringLiteral("Qor_IniFile.Qor_IniFil"));
    ObjectRef foundDev, foundLmos, foundLmo;
};
} // namespace

TEST_F(IniFilTest, FileSavedWithAByteOrderMarkKeepsItsFirstSection)
{
    // The mark's three bytes stand right before "[Device Templates 1.0]". If they counted as part
    // of that line, the template list would not be found and the lookup would give -1 instead of
    // 12.
    useIni(QByteArray("\xEF\xBB\xBF") + kArvoldIni);
    EXPECT_EQ(cpIndex(QStringLiteral("DefaultOn"), kTemplate1), 12);
    EXPECT_TRUE(checkLmos(network(), QStringLiteral("Lamp"), QStringLiteral("Ctrl")).isTrue());
}

TEST_F(IniFilTest, CpIndexesByTemplate)
{
    struct Case { const char *cp; QString programId; int16_t index; };
    // For the first case the program id matches entry 1, the section becomes "Varnel Arvold CPs
    // 1.0 :DeviceTemplate_1", the value is "12,x", and its first field gives 12.
    const Case cases[] = {
        {"DefaultOn", kTemplate1, 12},
        {"DefaultOn", kTemplate2, 7},     // another template's section
        {"NoNumber", kTemplate1, 0},      // present without a leading number
        {"Empty", kTemplate1, -1},
        {"Missing", kTemplate1, -1},
        {"Half", kTemplate1, 2},          // a half to the even neighbour
        {"DefaultOn", kTemplate4, -1},    // behind the gap: never found
        {"DefaultOn", "80:00:0c:50:3c:03:04:1a", -1}, // program ids compare with case
        {"DefaultOn", " " + kTemplate1, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cpIndex(c.cp, c.programId), c.index) << c.cp << " " << c.programId.toStdString();

    QString nv = "DefaultOn", section = kSection;
    ObjectRef dvt = makeTemplate(kTemplate1);
    EXPECT_EQ(ini->QorIniGetNvIndex10(nv, section, dvt), 12);
    // 40000 does not fit a 16-bit integer, whose largest value is 32767, and it raises an error
    // instead of wrapping round.
    EXPECT_EQ(raisedError([&] { cpIndex("Big", kTemplate1); }), ErrNo::Overflow);
    // A template of nothing raises here because the list has a first entry to compare it with.
    ObjectRef nothing;
    EXPECT_EQ(raisedError([&] { ini->QorIniGetCpIndex10(nv, section, nothing); }), ErrNo::ObjectNotSet);
}

TEST_F(IniFilTest, XIndexPicksAFieldAndCorrectsThePosition)
{
    QString key = "Levels", section = kSection;
    ObjectRef dvt = makeTemplate(kTemplate1);
    struct Case { int16_t position, index, writtenBack; };
    // The value is "3,7,9". Position 0 is corrected to 1 and yields 3; position 4 lies past the
    // last field, stays 4 and yields 0, since the value as a whole is not missing.
    for (const Case &c : {Case{0, 3, 1}, {2, 7, 2}, {3, 9, 3}, {4, 0, 4}}) {
        int16_t position = c.position;
        EXPECT_EQ(ini->QorIniGetXIndex10(key, section, dvt, &position), c.index) << c.position;
        EXPECT_EQ(position, c.writtenBack);
    }
    EXPECT_EQ(ini->QorIniGetXIndex10(key, section, dvt), 3);
}

TEST_F(IniFilTest, AnySectionAndKey)
{
    // These members search for no template, so the section is spelled out with its number.
    QString section = kSection + ":DeviceTemplate_1", levels = "Levels", missing = "Missing", empty = "Empty";
    int16_t second = 2, fifth = 5;
    EXPECT_EQ(ini->QorIniGetIndex(section, levels), 3);
    EXPECT_EQ(ini->QorIniGetIndex(section, levels, &second), 7);
    // A field past the end is 0 as a number but "" as text, while a missing key gives -1 and "".
    EXPECT_EQ(ini->QorIniGetIndex(section, levels, &fifth), 0);
    EXPECT_EQ(ini->QorIniGetIndex(section, missing), -1);
    EXPECT_EQ(ini->QorIniGetIndex(section, empty), -1);
    EXPECT_EQ(ini->QorIniGetString(section, levels, &second), "7");
    EXPECT_EQ(ini->QorIniGetString(section, levels, &fifth), "");
    EXPECT_EQ(ini->QorIniGetString(section, missing), "");
    EXPECT_EQ(ini->QorIniGetString2(section, levels), "3,7,9");
}

TEST_F(IniFilTest, TemplateEntriesAndRegistrations)
{
    // Filled with "x" so that the missing fields of entry 2 must really be overwritten with empty
    // text.
    QString programId = "x", name = "x", xif = "x";
    int16_t first = 1, second = 2, third = 3;
    ini->QorIniReadDvTEntry10(first, programId, &name, &xif);
    EXPECT_EQ(QStringList({programId, name, xif}), QStringList({kTemplate1, "Arvold Two", "arvold.xif"}));
    ini->QorIniReadDvTEntry10(second, programId, &name, &xif);
    EXPECT_EQ(QStringList({programId, name, xif}), QStringList({kTemplate2, "", ""}));
    // Entry 3 is the gap, and the two optional outputs are left out.
    ini->QorIniReadDvTEntry10(third, programId);
    EXPECT_EQ(programId, "");

    struct Case { int16_t reg, dvt, value; };
    // The entry comes first, then the template: {2, 1, 3} is LNS_Reg_2 of template 1. The -1 cases
    // are an entry past the end, one in a gap and a template without a section.
    for (const Case &c : {Case{1, 1, 1}, {2, 1, 3}, {3, 1, -1}, {1, 2, 2}, {2, 2, -1}, {1, 9, -1}}) {
        int16_t reg = c.reg, dvt = c.dvt;
        EXPECT_EQ(ini->QorIniGetLmOIndex10(reg, dvt), c.value) << c.reg << "/" << c.dvt;
    }

    ObjectRef devices = network(), lamp, other, gap;
    Args name1{Variant("Lamp")}, name2{Variant("Other")}, name3{Variant("Gap")};
    lamp = devices->get(8, name1).toObject();
    other = devices->get(8, name2).toObject();
    gap = devices->get(8, name3).toObject();
    EXPECT_EQ(ini->QorIniGetDvtIndex10(lamp), 1);
    EXPECT_EQ(ini->QorIniGetDvtIndex10(other), -1);
    // This device's program id stands in entry 4, but the search ends at the absent entry 3.
    EXPECT_EQ(ini->QorIniGetDvtIndex10(gap), -1);

    // The registration value is read whole, as a leading number.
    useIni("[LNS Registration 1.0 :DeviceTemplate_1]\nLNS_Reg_1=3,x\n");
    // One variable serves both parameters, as entry 1 and as template 1.
    EXPECT_EQ(ini->QorIniGetLmOIndex10(first, first), 3);
}

TEST_F(IniFilTest, CheckLmosFindsRegisteredObjectsOnly)
{
    ObjectRef devices = network();
    EXPECT_EQ(checkLmos(devices, "Lamp", "Ctrl"), VbTrue); // index 0 + 1 = registration 1
    // Asserted, not just expected, because the next lines use the objects.
    ASSERT_TRUE(foundDev && foundLmos && foundLmo);
    EXPECT_EQ(foundLmo->get(22).toInt32(), 0);
    Args byName{Variant("Lamp")};
    // The fake collection hands out the object it stores, so the check must return that very
    // device.
    EXPECT_EQ(foundDev, devices->get(8, byName).toObject());

    // Index 2 + 1 = 3 matches LNS_Reg_2, so the loop has to go on after LNS_Reg_1 fails to match.
    EXPECT_EQ(checkLmos(devices, "Lamp", "Sensor"), VbTrue);
    EXPECT_EQ(checkLmos(devices, "Lamp", "Nope"), VbFalse);
    EXPECT_EQ(checkLmos(devices, "Other", "Ctrl"), VbFalse); // template not listed
    EXPECT_EQ(checkLmos(devices, "Gap", "Ctrl"), VbFalse);   // template behind the gap
    // The fake collection raises an LNS error for an unknown name, and the check turns it into
    // False.
    EXPECT_EQ(checkLmos(devices, "Nobody", "Ctrl"), VbFalse);
    // With a registration entry present, the check reads the collection's count before it looks
    // for the device, and that raises on nothing.
    EXPECT_EQ(raisedError([&] { checkLmos(nullptr, "Lamp", "Ctrl"); }), ErrNo::ObjectNotSet);
}

TEST_F(IniFilTest, CheckLmosStopsAtGapsAndBlanksAndRejectsNonNumbers)
{
    ObjectRef devices = network();
    // Registration 3 of template 1 stands behind a gap.
    useIni("[Device Templates 1.0]\nDeviceTemplate_1=80:00:0C:50:3C:03:04:1A\n"
           "[LNS Registration 1.0 :DeviceTemplate_1]\nLNS_Reg_1=9\nLNS_Reg_3=3\n");
    // "Sensor" needs the value 3. Entry 1 holds 9, the absent entry 2 ends the list, and entry 3
    // is not read.
    EXPECT_EQ(checkLmos(devices, "Lamp", "Sensor"), VbFalse);

    // A value beginning with a blank is compared and ends the registrations.
    useIni("[Device Templates 1.0]\nDeviceTemplate_1=80:00:0C:50:3C:03:04:1A\n"
           "[LNS Registration 1.0 :DeviceTemplate_1]\nLNS_Reg_1=\" 9\"\nLNS_Reg_2=3\n");
    // The quotes keep the leading blank in the value. Entry 2 would match, but the blank in entry
    // 1 stops the loop before it.
    EXPECT_EQ(checkLmos(devices, "Lamp", "Sensor"), VbFalse);
    useIni("[Device Templates 1.0]\nDeviceTemplate_1=80:00:0C:50:3C:03:04:1A\n"
           "[LNS Registration 1.0 :DeviceTemplate_1]\nLNS_Reg_1=\" 3\"\n");
    // The value is compared before the blank ends the list, and " 3" converts to 3 in spite of the
    // blank.
    EXPECT_EQ(checkLmos(devices, "Lamp", "Sensor"), VbTrue);

    useIni("[Device Templates 1.0]\nDeviceTemplate_1=80:00:0C:50:3C:03:04:1A\n"
           "[LNS Registration 1.0 :DeviceTemplate_1]\nLNS_Reg_1=abc\n");
    // The check converts the whole value strictly, so "abc" raises, where the index lookups would
    // read it as 0.
    EXPECT_EQ(raisedError([&] { checkLmos(devices, "Lamp", "Ctrl"); }), ErrNo::TypeMismatch);
}

TEST_F(IniFilTest, CheckDevsFindsDevicesOfListedTemplates)
{
    ObjectRef devices = network(), device;
    struct Case { const char *name; VbBool listed; };
    for (const Case &c : {Case{"Lamp", VbTrue}, {"Other", VbFalse}, {"Gap", VbFalse}, {"Nobody", VbFalse}}) {
        QString name = c.name;
        // Reset for each case, so that the device found for "Lamp" cannot be mistaken for a result
        // of the cases after it.
        device = nullptr;
        EXPECT_EQ(ini->QorIniCheckDevs10(devices, name, device), c.listed) << c.name;
        EXPECT_EQ(bool(device), c.listed.isTrue()) << c.name;
    }
    ObjectRef nothing;
    QString name = "Lamp";
    // Gives False where QorIniCheckLmos10 raises, since this check does not read the collection's
    // count first.
    EXPECT_EQ(ini->QorIniCheckDevs10(nothing, name, device), VbFalse);
}

TEST_F(IniFilTest, WithoutTheFileEverythingIsMissing)
{
    // Two ways to have no file: a path where none exists and an empty name. Both must behave like
    // an empty INI file and raise nothing.
    for (const QString &file : {dir.filePath("absent.ini"), QString()}) {
        ini->setIniFilename(file);
        EXPECT_EQ(ini->IniFilename(), file);
        EXPECT_EQ(cpIndex("DefaultOn", kTemplate1), -1);
        QString section = "Any", key = "Key";
        EXPECT_EQ(ini->QorIniGetIndex(section, key), -1);
        EXPECT_EQ(ini->QorIniGetString(section, key), "");
        EXPECT_EQ(ini->QorIniGetString2(section, key), "");
        int16_t one = 1;
        EXPECT_EQ(ini->QorIniGetLmOIndex10(one, one), -1);
        ObjectRef devices = network(), device;
        // Without registration entries the check does not get as far as looking for the device.
        EXPECT_EQ(checkLmos(devices, "Lamp", "Ctrl"), VbFalse);
        QString lamp = "Lamp";
        EXPECT_EQ(ini->QorIniCheckDevs10(devices, lamp, device), VbFalse);
    }
}

TEST_F(IniFilTest, LongValuesAreCutTo254Characters)
{
    // 300 characters go in and 254 come back: the excess is dropped without an error.
    QByteArray value(300, 'v');
    useIni("[S]\nK=" + value + "\n");
    QString section = "S", key = "K";
    EXPECT_EQ(ini->QorIniGetString2(section, key), QString(254, QChar('v')));
}
