// The program's own files agree with its code: the XIF file describes the CPs and the lamp NV the
// plug-in binds, the INI file finds them, the string table holds every text the tables name.
#include "CordaneDevice.h"
#include "CordaneSettings.h"
#include "CpSet.h"
#include "ValueBoxes.h"

#include "lns/Xif.h"
#include "system/ProfileReader.h"
#include "system/Resources.h"

#include <gtest/gtest.h>

using namespace cordane;

namespace {
// The macro has to be a string literal for the two to join; the path then leads to the source
// tree, so the tests do not depend on the working directory.
const QString kIni = QStringLiteral(CORDANE_SOURCE_DIR "/Cordane.ini");
QString ini(const QString &section, const QString &key) { return qor::sys::getProfileString(section, key, {}, kIni); }
} // namespace

// Starts from the code's tables and looks each entry up in the files, so a CP that only the XIF
// file has goes unnoticed.
TEST(ProgramFiles, XifAndIniDescribeTheCpSetAndTheLamp)
{
    qor::lns::XifInterface x = qor::lns::parseXif(QStringLiteral(CORDANE_SOURCE_DIR "/Cordane.xif"));
    // Asserted, not expected: the next line indexes the second block.
    ASSERT_EQ(x.blocks.size(), 2u);
    EXPECT_EQ(x.blocks[1], "LightController");
    for (const auto &d : cpTable()) {
        auto it = std::find_if(x.cps.begin(), x.cps.end(), [&](const auto &c) { return c.name == d.name; });
        ASSERT_NE(it, x.cps.end()) << d.name;
        // Index 1 is the block whose name was compared above.
        EXPECT_EQ(it->objectIndex, 1) << d.name;
        EXPECT_EQ(it->elements, d.elements()) << d.name;
        EXPECT_EQ(it->size, d.bytes) << d.name;
        // The CP's name is the key and its XIF item number, in decimal, the value: an item of 3
        // needs the text "3".
        EXPECT_EQ(ini(QStringLiteral("Varnel Cordane CPs 1.0 :DeviceTemplate_1"), QString::fromLatin1(d.name)),
                  QString::number(it->item))
            << d.name;
    }
    auto lamp = std::find_if(x.nvs.begin(), x.nvs.end(),
                             [](const auto &n) { return n.objectIndex == 1 && n.member == kLampNvItem; });
    ASSERT_NE(lamp, x.nvs.end());
    EXPECT_EQ(lamp->size, 2);
    EXPECT_EQ(lamp->direction, "output");

    // Fields 0 and 2 of the comma-separated entry are compared; field 1 is not looked at.
    const QString entry = ini("Device Templates 1.0", "DeviceTemplate_1");
    EXPECT_EQ(entry.section(',', 0, 0), x.programId);
    EXPECT_EQ(entry.section(',', 2, 2), "Cordane.xif");
    EXPECT_EQ(ini("LNS Registration 1.0 :DeviceTemplate_1", "LNS_Reg_1"), "2");
}

TEST(ProgramFiles, StringTableHoldsEveryTextThePagesName)
{
    qor::sys::ResourceSet res(QStringLiteral(":/Cordane"));
    std::vector<int> ids{1106, 1107, 1150, 1151, 1250, 1251, 1252, 1402, 1404, 1407, 1410, 1411, 1420, 1428,
                         1448, 1500, 1501, 1517, 1518, 1519, 1520, 1521, 1524};
    // Both ends count: ten ids, 1000 to 1009.
    for (int i = 1000; i <= 1009; ++i)
        ids.push_back(i);
    // A name and a unit are required of each box; a template id of 0 means none and is not looked
    // up.
    for (const ValueBox &b : valueBoxes()) {
        ids.insert(ids.end(), {b.nameId, b.unitId});
        if (b.templateId)
            ids.push_back(b.templateId);
    }
    // Expected, not asserted, so one run lists all the missing ids.
    for (int id : ids)
        EXPECT_TRUE(res.findString(id).has_value()) << id;
    // Compared character for character, the ¶¶ marks included.
    EXPECT_EQ(res.findString(1521), "The Version of this Paramterset does not match ¶¶with the current Version of your PlugIn.");
    EXPECT_EQ(res.findString(1007), "Clock Scenes");
    for (int pic : {100, 101, 102})
        EXPECT_FALSE(res.picture(pic).isNull()) << pic;
    EXPECT_FALSE(res.icon(90).isNull());
}
