// The program's own files agree with its code: the XIF file describes the six objects, the CPs
// and the command NVs the plug-in binds, the INI file finds them, the string table holds the texts
// the pages and messages name.
#include "CpTransfer.h"
#include "DumbrelSettings.h"

#include "lns/Xif.h"
#include "system/ProfileReader.h"
#include "system/Resources.h"

#include <gtest/gtest.h>

using namespace dumbrel;

namespace {
const QString kIni = QStringLiteral(DUMBREL_SOURCE_DIR "/Dumbrel.ini");
// A missing key gives an empty string, which toInt() turns into 0 and the text comparisons below
// report as a mismatch.
QString ini(const QString &section, const QString &key) { return qor::sys::getProfileString(section, key, {}, kIni); }
} // namespace

// Follows each registration entry from the INI file to its block in the XIF file, then checks that
// block's CPs and command NV.
TEST(ProgramFiles, XifAndIniDescribeTheSixObjectsTheirCpsAndCommands)
{
    const qor::lns::XifInterface x = qor::lns::parseXif(QStringLiteral(DUMBREL_SOURCE_DIR "/Dumbrel.xif"));
    ASSERT_EQ(x.blocks.size(), 7u);
    // Sizes are in bytes as the XIF file declares them.
    const std::pair<const QString *, int> cps[] = {{&kIrGroup, 1}, {&kDimSpeed, 2}, {&kSwitchOffTimer, 2}};
    for (int entry = 1; entry <= kPresetRegistration; ++entry) {
        SCOPED_TRACE(entry);
        // The INI numbers blocks from 1 and the XIF list from 0, so an INI value of 2 means block
        // 1. A missing entry becomes -1 and fails the next check.
        const int block = ini("LNS Registration 1.0 :DeviceTemplate_1", QStringLiteral("LNS_Reg_%1").arg(entry)).toInt() - 1;
        // Block 0 is the seventh block and belongs to none of the six objects. The sign is tested
        // before the cast to size_t, which would turn -1 into a huge index.
        ASSERT_GT(block, 0);
        ASSERT_LT(size_t(block), x.blocks.size());
        for (const auto &[name, bytes] : cps) {
            // The name alone is not enough, since every channel object has CPs of the same names;
            // the object index picks the right one.
            auto it = std::find_if(x.cps.begin(), x.cps.end(),
                                   [&](const auto &cp) { return cp.name == *name && cp.objectIndex == block; });
            if (entry == kPresetRegistration) {
                EXPECT_EQ(it, x.cps.end()) << "the preset object has no CPs";
                continue;
            }
            ASSERT_NE(it, x.cps.end()) << name->toStdString();
            EXPECT_EQ(it->size, bytes) << name->toStdString();
            // The INI key carries no channel number, so this one item number has to fit the CP in
            // all five channels.
            EXPECT_EQ(ini(kCpSection + ":DeviceTemplate_1", *name), QString::number(it->item)) << name->toStdString();
        }
        // The command NV is found by its member number, which must be the same in the channels and
        // the preset object.
        auto nv = std::find_if(x.nvs.begin(), x.nvs.end(),
                               [&](const auto &n) { return n.objectIndex == block && n.member == kCommandNvItem; });
        ASSERT_NE(nv, x.nvs.end());
        EXPECT_EQ(nv->size, 2);
        EXPECT_EQ(nv->direction, "output");
    }
    // The template entry is a comma-separated list: field 0 must be the XIF file's program id and
    // field 2 its file name.
    const QString entry = ini("Device Templates 1.0", "DeviceTemplate_1");
    EXPECT_EQ(entry.section(',', 0, 0), x.programId);
    EXPECT_EQ(entry.section(',', 2, 2), "Dumbrel.xif");
}

TEST(ProgramFiles, StringTableHoldsTheDeviceTextsAsTheyStand)
{
    qor::sys::ResourceSet res(QStringLiteral(":/Dumbrel"));
    // These texts must match to the character, the ¦ between alternatives and the single space of
    // 1205 included.
    const std::pair<int, const char *> texts[] = {
        {901, "Infrared Receiver"},
        {1001, "Infrared Receiver Configuration"},
        {1031, "Dim Speed"},
        {1032, "Switch Off Timer"},
        {1034, "Ir Group"},
        {1100, "Latest Received Ir Command"},
        {1101, "Setting OFF¦Setting ON¦Setting Decreased¦Setting Increased¦STOP Action¦Setting ON at specified "
               "Value¦Not Connected¦Unknown Command"},
        {1203, "RECALL Preset¦LEARN Preset"},
        {1205, " "},
        {1408, "Ir Group contains an invalid Value !¶¶Parameters are not sent."},
        {1409, "Ir Group contains an invalid Value !¶¶Parameters are not written to Disk."},
        {1521, "The Version of this Paramterset does not match ¶¶with the current Version of your PlugIn."},
        {1845, "Infrared Receiver"},
    };
    for (const auto &[id, text] : texts)
        EXPECT_EQ(res.findString(id), QString::fromUtf8(text)) << id;
    // For these ids only the presence of a string is checked, so their wording can change without
    // failing the test.
    for (int id : {1405, 1410, 1411, 1420, 1428, 1448, 1500, 1501, 1517, 1518, 1520, 1522, 1830})
        EXPECT_TRUE(res.findString(id).has_value()) << id;
    EXPECT_FALSE(res.picture(102).isNull());
    EXPECT_FALSE(res.icon(90).isNull());
}
