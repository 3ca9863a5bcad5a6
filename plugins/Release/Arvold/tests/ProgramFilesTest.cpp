// The program's own files agree with its code: the XIF file describes the CPs the plug-in binds,
// the INI file finds them, the string table holds every text the tables name.
#include "ArvoldSettings.h"
#include "Choices.h"
#include "CpSet.h"
#include "ValueBoxes.h"

#include "lns/Xif.h"
#include "system/ProfileReader.h"
#include "system/Resources.h"

#include <gtest/gtest.h>

using namespace arvold;

namespace {
const QString kXif = QStringLiteral(ARVOLD_SOURCE_DIR "/Arvold.xif");
const QString kIni = QStringLiteral(ARVOLD_SOURCE_DIR "/Arvold.ini");
QString ini(const QString &section, const QString &key) { return qor::sys::getProfileString(section, key, {}, kIni); }
} // namespace

TEST(ProgramFiles, XifAndIniDescribeTheCpSet)
{
    qor::lns::XifInterface x = qor::lns::parseXif(kXif);
    ASSERT_EQ(x.blocks.size(), 2u);
    EXPECT_EQ(x.blocks[1], "LightController");
    const QString section = kCpSection + QStringLiteral(":DeviceTemplate_1");
    for (const CpDescriptor &d : cpSet()) {
        auto it = std::find_if(x.cps.begin(), x.cps.end(), [&](const auto &c) { return c.name == d.name; });
        ASSERT_NE(it, x.cps.end()) << d.name;
        EXPECT_EQ(it->objectIndex, 1) << d.name;
        EXPECT_EQ(it->elements, d.elements()) << d.name;
        if (d.kind != CpKind::PresetUsed) {
            EXPECT_EQ(it->size, d.bytes) << d.name;
        }
        EXPECT_EQ(ini(section, QString::fromLatin1(d.name)), QString::number(it->item))
            << d.name;
    }
    // The lamp feedback: member 8 of the block, level and state.
    auto lamp = std::find_if(x.nvs.begin(), x.nvs.end(), [](const auto &n) { return n.objectIndex == 1 && n.member == 8; });
    ASSERT_NE(lamp, x.nvs.end());
    EXPECT_EQ(lamp->size, 2);
    EXPECT_EQ(lamp->direction, "output");

    const QString entry = ini("Device Templates 1.0", "DeviceTemplate_1");
    EXPECT_EQ(entry.section(',', 0, 0), x.programId);
    EXPECT_EQ(entry.section(',', 2, 2), "Arvold.xif");
    // The registration names the light-controller block: its index plus 1.
    EXPECT_EQ(ini("LNS Registration 1.0 :DeviceTemplate_1", "LNS_Reg_1"), "2");
}

TEST(ProgramFiles, StringTableHoldsEveryTextTheTablesName)
{
    qor::sys::ResourceSet res(QStringLiteral(":/Arvold"));
    std::vector<int> ids{1402, 1403, 1407, 1410, 1411, 1412, 1413, 1420, 1428, 1500, 1501, 1517, 1518, 1519, 1524};
    for (const ValueBox &b : valueBoxes())
        ids.insert(ids.end(), {b.templateId, b.nameId, b.unitId});
    for (const FlagBox &f : flagBoxes())
        ids.push_back(f.captionId);
    for (int id : ids)
        EXPECT_TRUE(res.findString(id).has_value()) << id;
    EXPECT_EQ(res.findString(1107), " Operation Mode ");
    EXPECT_FALSE(res.picture(102).isNull());
    EXPECT_FALSE(res.picture(100).isNull());
    EXPECT_FALSE(res.icon(90).isNull());
}
