// The program's own files agree with its code: the XIF file describes the CPs and the network
// variable the plug-in binds, the INI file finds them, the string table holds the texts the pages
// and messages name.
#include "BelrixSettings.h"
#include "ConfigBoxes.h"
#include "CpTransfer.h"

#include "BelrixDevice.h"

#include "lns/Xif.h"
#include "system/ProfileReader.h"
#include "system/Resources.h"

#include <gtest/gtest.h>

using namespace belrix;

namespace {
const QString kIni = QStringLiteral(BELRIX_SOURCE_DIR "/Belrix.ini");
// Passes an empty string as the default, so a comparison below sees empty text when the default
// comes back.
QString ini(const QString &section, const QString &key) { return qor::sys::getProfileString(section, key, {}, kIni); }
} // namespace

TEST(ProgramFiles, XifAndIniDescribeTheCpsAndTheTemperature)
{
    // The checks that follow index into the parsed lists, so a wrong block count ends the test at
    // the assertion below.
    const qor::lns::XifInterface x = qor::lns::parseXif(QStringLiteral(BELRIX_SOURCE_DIR "/Belrix.xif"));
    ASSERT_EQ(x.blocks.size(), 2u);
    // The INI entry counts blocks from one and the XIF list from zero, so an entry of 2 means
    // blocks[1]. Text that does not begin with a number makes std::stoi throw, which fails the
    // test.
    const int block = std::stoi(ini("LNS Registration 1.0 :DeviceTemplate_1", "LNS_Reg_1").toStdString()) - 1;
    EXPECT_EQ(x.blocks[size_t(block)], "TempSensor");
    // Sizes in the order of the Cp enum, since the loop uses c for both: the last CP takes four
    // bytes, the others two.
    const int bytes[kCpCount] = {2, 2, 2, 2, 4};
    for (int c = 0; c < kCpCount; ++c) {
        // Found by name, so the order of the CPs in the XIF file is free. The assertion must come
        // before the iterator is used.
        auto it = std::find_if(x.cps.begin(), x.cps.end(), [&](const auto &cp) { return cp.name == cpName(Cp(c)); });
        ASSERT_NE(it, x.cps.end()) << c;
        EXPECT_EQ(it->objectIndex, block) << c;
        EXPECT_EQ(it->size, bytes[c]) << c;
        EXPECT_EQ(ini(kCpSection + ":DeviceTemplate_1", cpName(Cp(c))), QString::number(it->item)) << c;
    }
    // Found by its block and its member number there, not by its name, so a renamed variable still
    // passes.
    auto nv = std::find_if(x.nvs.begin(), x.nvs.end(),
                           [&](const auto &n) { return n.objectIndex == block && n.member == kTemperatureNvItem; });
    ASSERT_NE(nv, x.nvs.end());
    EXPECT_EQ(nv->size, 2);
    EXPECT_EQ(nv->direction, "output");
    // The entry is a comma-separated list and section() counts from zero: the first part is the
    // program id, the third the XIF file's name.
    const QString entry = ini("Device Templates 1.0", "DeviceTemplate_1");
    EXPECT_EQ(entry.section(',', 0, 0), x.programId);
    EXPECT_EQ(entry.section(',', 2, 2), "Belrix.xif");
}

TEST(ProgramFiles, StringTableHoldsTheDeviceTextsAsTheyStand)
{
    qor::sys::ResourceSet res(QStringLiteral(":/Belrix"));
    const std::pair<int, const char *> texts[] = {
        {901, "Temperature Sensor"},       {1003, "Tempurature Sensor Output"}, {1030, "Send On Delta"},
        {1032, "[°C]"},                    {1035, "[min]"},                     {1038, "Conversion Factor"},
        {1100, "Current Temperature :"},   {1102, "40°C"},                      {1517, "Finished !"},
        {1845, "Temperature Sensor"},
    };
    // The source texts are UTF-8, where the degree sign takes two bytes, hence fromUtf8. An id
    // without a text gives an empty optional, which equals no string.
    for (const auto &[id, text] : texts)
        EXPECT_EQ(res.findString(id), QString::fromUtf8(text)) << id;
    // These ids need only be present; their wording may change without failing the test.
    for (int id : {1405, 1410, 1411, 1420, 1428, 1448, 1500, 1501, 1518, 1521, 1830})
        EXPECT_TRUE(res.findString(id).has_value()) << id;
    for (const ConfigBox &b : configBoxes())
        EXPECT_TRUE(res.findString(b.nameId).has_value()) << b.nameId;
    EXPECT_FALSE(res.picture(102).isNull());
    EXPECT_FALSE(res.icon(90).isNull());
}
