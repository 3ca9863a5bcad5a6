// The program's own files agree with its code: the XIF file describes the two push-button blocks,
// their CPs and command variables as the plug-in binds them, the INI file finds them, and the string
// table holds the device texts as they stand.
#include "CpTransfer.h"
#include "GorvathSettings.h"

#include "lns/Xif.h"
#include "system/ProfileReader.h"
#include "system/Resources.h"

#include <gtest/gtest.h>

using namespace gorvath;

namespace {
const QString kIni = QStringLiteral(GORVATH_SOURCE_DIR "/Gorvath.ini");
// A missing section or key gives an empty string, so the comparisons below fail instead of
// stopping with an error.
QString ini(const QString &section, const QString &key) { return qor::sys::getProfileString(section, key, {}, kIni); }
} // namespace

TEST(ProgramFiles, XifAndIniDescribeBothPushButtons)
{
    const qor::lns::XifInterface x = qor::lns::parseXif(QStringLiteral(GORVATH_SOURCE_DIR "/Gorvath.xif"));
    // Three blocks: the two push buttons and block 0, which is why a button's block index must be
    // above 0.
    ASSERT_EQ(x.blocks.size(), 3u);
    // In the order of the Cp values. These widths are what the transfer reads and writes, two
    // bytes for DimSpeed and SwitchOffTimer and one for ToggleSwitch.
    const int bytes[kCpCount] = {2, 2, 1};
    for (int i = 0; i < kButtonCount; ++i) {
        SCOPED_TRACE(i);
        const QString reg = ini("LNS Registration 1.0 :DeviceTemplate_1", QStringLiteral("LNS_Reg_%1").arg(i + 1));
        // The INI file counts blocks from 1 and the XIF data from 0, so an entry of 2 means block
        // 1. A missing entry converts to 0, becomes -1 and fails the next check before it can be
        // used as an index.
        const int block = reg.toInt() - 1;
        ASSERT_GT(block, 0);
        EXPECT_EQ(x.blocks[size_t(block)], QStringLiteral("PushButton%1").arg(i + 1));
        for (int c = 0; c < kCpCount; ++c) {
            // Both blocks have CPs of the same names, so the block index has to be part of the
            // search.
            auto it = std::find_if(x.cps.begin(), x.cps.end(),
                                   [&](const auto &cp) { return cp.objectIndex == block && cp.name == cpName(Cp(c)); });
            ASSERT_NE(it, x.cps.end()) << c;
            EXPECT_EQ(it->size, bytes[c]) << c;
            // The INI file has one entry per CP name for both buttons, so a CP must have the same
            // item number in either block.
            EXPECT_EQ(ini(kCpSection + ":DeviceTemplate_1", cpName(Cp(c))), QString::number(it->item)) << c;
        }
        auto nv = std::find_if(x.nvs.begin(), x.nvs.end(),
                               [&](const auto &n) { return n.objectIndex == block && n.member == kButtonNvItem; });
        ASSERT_NE(nv, x.nvs.end());
        EXPECT_GE(nv->size, 2) << "function code and level";
        EXPECT_EQ(nv->direction, "output");
    }
    // The entry is a comma-separated list: the first field must equal the XIF file's program id
    // and the third must name the XIF file.
    const QString entry = ini("Device Templates 1.0", "DeviceTemplate_1");
    EXPECT_EQ(entry.section(',', 0, 0), x.programId);
    EXPECT_EQ(entry.section(',', 2, 2), "Gorvath.xif");
}

TEST(ProgramFiles, StringTableHoldsTheDeviceTextsAsTheyStand)
{
    qor::sys::ResourceSet res(QStringLiteral(":/Gorvath"));
    // The texts are compared unprocessed. The ¦ between alternatives and the ¶ for a line break
    // must be there as they stand, because the string loader splits and replaces them when a text
    // is loaded. A changed order in 1101 would show the wrong name for a command.
    const std::pair<int, const char *> texts[] = {
        {901, "Push Button"},        {1000, "&Configuration"},  {1001, "Push Button Configuration"},
        {1002, "Operatio&n"},        {1003, "Push Button Operation"}, {1030, "Dim Speed"},
        {1031, "Switch Off Timer"},  {1032, "Push Button 1"},   {1033, "[%]"},
        {1034, "[min]"},             {1035, "Toggle Switch"},   {1036, "Push Button 2"},
        {1845, "Push Button"},
        {1101, "Setting OFF¦Setting ON¦Setting Decreased¦Setting Increased¦STOP Action¦Setting ON at specified Value¦Not Connected"},
        {1448, "PlugIn INI File consitence error !¶¶Please reinstall the PlugIn."},
    };
    for (const auto &[id, text] : texts)
        EXPECT_EQ(res.findString(id), QString::fromUtf8(text)) << id;
    // For these ids it is enough that a text exists, so their wording can change without breaking
    // this test.
    for (int id : {1405, 1410, 1411, 1420, 1428, 1500, 1501, 1517, 1518, 1519, 1800, 1801, 1830})
        EXPECT_TRUE(res.findString(id).has_value()) << id;
    EXPECT_FALSE(res.picture(100).isNull());
    EXPECT_FALSE(res.picture(102).isNull());
    EXPECT_FALSE(res.icon(90).isNull());
}
