// The program's own files agree with its code: the XIF file describes the CPs and the network
// variable the plug-in binds, the INI file finds them, the string table holds the texts the pages
// and messages name.
#include "CpTransfer.h"
#include "HemlarDevice.h"
#include "HemlarSettings.h"

#include "lns/Xif.h"
#include "system/ProfileReader.h"
#include "system/Resources.h"

#include <gtest/gtest.h>

using namespace hemlar;

namespace {
const QString kIni = QStringLiteral(HEMLAR_SOURCE_DIR "/Hemlar.ini");
// A missing section or key gives an empty text, so it shows up as a failed comparison in the
// tests.
QString ini(const QString &section, const QString &key) { return qor::sys::getProfileString(section, key, {}, kIni); }
} // namespace

TEST(ProgramFiles, XifAndIniDescribeTheCpsAndTheOccupancy)
{
    const qor::lns::XifInterface x = qor::lns::parseXif(QStringLiteral(HEMLAR_SOURCE_DIR "/Hemlar.xif"));
    ASSERT_EQ(x.blocks.size(), 2u);
    // The INI file counts the blocks from 1 and the vector from 0. An empty entry makes std::stoi
    // throw, which fails the test.
    const int block = std::stoi(ini("LNS Registration 1.0 :DeviceTemplate_1", "LNS_Reg_1").toStdString()) - 1;
    EXPECT_EQ(x.blocks[size_t(block)], "OccupancySensor");
    for (const QString &name : {kHoldCp, kMaxSendCp}) {
        auto it = std::find_if(x.cps.begin(), x.cps.end(), [&](const auto &cp) { return cp.name == name; });
        // ASSERT and not EXPECT, because the lines below read through the iterator and it must not
        // be the end.
        ASSERT_NE(it, x.cps.end()) << name.toStdString();
        EXPECT_EQ(it->objectIndex, block);
        // Two bytes hold up to 65535 unsigned, enough for the highest hold time of 36060, which
        // would not fit a signed 16-bit number.
        EXPECT_EQ(it->size, 2);
        // The CP's name is the key and its item number in the XIF file the value; if the two files
        // disagree, binding by the INI entry would not reach this CP.
        EXPECT_EQ(ini(kCpSection + ":DeviceTemplate_1", name), QString::number(it->item)) << name.toStdString();
    }
    auto nv = std::find_if(x.nvs.begin(), x.nvs.end(),
                           [&](const auto &n) { return n.objectIndex == block && n.member == kOccupancyNvItem; });
    ASSERT_NE(nv, x.nvs.end());
    EXPECT_EQ(nv->size, 1);
    EXPECT_EQ(nv->direction, "output");
    // The entry is a list parted by commas, of which the first field must match the XIF file's
    // program ID and the third name that file.
    const QString entry = ini("Device Templates 1.0", "DeviceTemplate_1");
    EXPECT_EQ(entry.section(',', 0, 0), x.programId);
    EXPECT_EQ(entry.section(',', 2, 2), "Hemlar.xif");
}

TEST(ProgramFiles, StringTableHoldsTheDeviceTextsAsTheyStand)
{
    qor::sys::ResourceSet res(QStringLiteral(":/Hemlar"));
    // The texts are compared in full because code depends on their form: 1101 is one string with
    // six state texts parted by ¦, the first four for states 0 to 3, then one for other values and
    // one for a failed read. In 1033 the second argument comes first.
    const std::pair<int, const char *> texts[] = {
        {901, "Occupancy Sensor"},
        {1003, "Occupancy Sensor Status"},
        {1030, "Hold Timer"},
        {1031, "Heartbeat"},
        {1032, "[min]"},
        {1033, "\"%2\" must be less or equal than \"%1\""},
        {1034, " Occupancy Sensor State "},
        {1101, "Area Is Occupied¦Area Is Unoccupied¦Area is temporarily Occupied for the Bypass Period¦Area is "
               "temporarily Unoccupied¦Value Not Available¦Not Connected"},
        {1431, "Please check \"Hold Time\" and \"Max. Send Time\" for invalid value !¶¶Parameters are not written to Disk."},
        {1830, "Occupancy Sensor Control PlugIn Version %1.%2 (Build %3) for LNS/LCA for Windows"},
        {1845, "Occupancy Sensor"},
    };
    for (const auto &[id, text] : texts)
        EXPECT_EQ(res.findString(id), QString::fromUtf8(text)) << id;
    // For these only the presence is checked, so their wording may change without failing the
    // test.
    for (int id : {1405, 1420, 1428, 1430, 1448, 1500, 1501, 1515, 1517, 1518, 1520, 1522, 1600, 1601})
        EXPECT_TRUE(res.findString(id).has_value()) << id;
    EXPECT_FALSE(res.picture(102).isNull());
    EXPECT_FALSE(res.icon(90).isNull());
}
