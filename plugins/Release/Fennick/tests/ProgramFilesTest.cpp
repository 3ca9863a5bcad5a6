// The program's own files agree with its code: each of the four XIF files describes the node
// object with the CPs (and their widths) and the emergency NVs its template has, the INI file
// finds them, and the string table holds the device texts as they stand.
#include "CpTransfer.h"
#include "FennickSettings.h"

#include "lns/Xif.h"
#include "system/ProfileReader.h"
#include "system/Resources.h"

#include <gtest/gtest.h>

using namespace fennick;

namespace {
const QString kIni = QStringLiteral(FENNICK_SOURCE_DIR "/Fennick.ini");
// A missing section or key gives an empty string, which the test below uses to tell that a CP has
// no entry.
QString ini(const QString &section, const QString &key) { return qor::sys::getProfileString(section, key, {}, kIni); }
} // namespace

// Walks the four templates and compares three sources: the expectations in the table, the parsed
// XIF file and the INI entries. A CP or NV added to one of them must be added to the others.
TEST(ProgramFiles, EachTemplatesXifAndTheIniFileDescribeTheSameNode)
{
    const struct {
        const char *xif;
        bool led, emergency;
    } templates[] = {
        {"FennickBasic.xif", false, false},
        {"FennickLed.xif", true, false},
        {"FennickEmergency.xif", false, true},
        {"Fennick.xif", true, true},
    };
    for (int t = 0; t < 4; ++t) {
        const auto &c = templates[t];
        SCOPED_TRACE(c.xif);
        // The INI file numbers its templates from 1, so the row order of the table is fixed: row 0
        // is DeviceTemplate_1, the basic one.
        const QString section = QStringLiteral("DeviceTemplate_%1").arg(t + 1);
        // The entry is a comma-separated list; field 0 is the program ID and field 2 the XIF file
        // name.
        const QString entry = ini("Device Templates 1.0", section);
        EXPECT_EQ(entry.section(',', 2, 2), c.xif);
        const qor::lns::XifInterface x = qor::lns::parseXif(QStringLiteral(FENNICK_SOURCE_DIR "/") + c.xif);
        EXPECT_EQ(entry.section(',', 0, 0), x.programId);
        // The registration counts from 1 and the XIF blocks from 0. A missing entry reads as 0 and
        // gives -1, which the ASSERT stops before it is used as an index.
        const int block = ini("LNS Registration 1.0 :" + section, "LNS_Reg_1").toInt() - 1;
        ASSERT_EQ(block, 0);
        EXPECT_EQ(x.blocks[0], "NodeObject");
        const struct {
            const char *name;
            bool present;
            int bytes;
        } cps[] = {{"LocationLabel", true, 31}, {"LedFunction", c.led, 2}, {"EmergencyState", c.emergency, 1}};
        for (const auto &cp : cps) {
            auto it = std::find_if(x.cps.begin(), x.cps.end(), [&](const auto &p) { return p.name == cp.name; });
            const QString index = ini(kCpSection + ":" + section, cp.name);
            // This must be an ASSERT: the iterator is dereferenced below whenever the CP is
            // expected, and a failed EXPECT would run on into the end iterator.
            ASSERT_EQ(it != x.cps.end(), cp.present) << cp.name;
            EXPECT_EQ(index.isEmpty(), !cp.present) << cp.name;
            if (!cp.present)
                continue;
            EXPECT_EQ(it->objectIndex, block);
            EXPECT_EQ(it->size, cp.bytes) << cp.name;
            // The INI value is the CP's item number in the XIF file, so renumbering there breaks
            // the binding unless the INI follows.
            EXPECT_EQ(index, QString::number(it->item)) << cp.name;
        }
        // Both NVs come and go together with the emergency page.
        for (int item : {kEmergencyCommandItem, kEmergencyStateItem}) {
            auto nv = std::find_if(x.nvs.begin(), x.nvs.end(), [&](const auto &n) { return n.member == item; });
            ASSERT_EQ(nv != x.nvs.end(), c.emergency) << item;
            if (nv != x.nvs.end()) {
                EXPECT_EQ(nv->size, 2);
                // The direction is seen from the device: it sends the state and receives the
                // command.
                EXPECT_EQ(nv->direction, item == kEmergencyStateItem ? "output" : "input");
            }
        }
    }
}

TEST(ProgramFiles, StringTableHoldsTheDeviceTextsAsTheyStand)
{
    qor::sys::ResourceSet res(QStringLiteral(":/Fennick"));
    // The comparison is exact, spelling, ampersands and ¶ signs included, so a text can only
    // change together with the table. fromUtf8 is needed for the ¶.
    const std::pair<int, const char *> texts[] = {
        {1000, "&Location"},
        {1001, "Displays The Device Location"},
        {1002, "LED Configuratio&n"},
        {1004, "&Emergency"},
        {1005, "Displays the Emergency State"},
        {1030, "Power LED Function"},
        {1031, "Ir Command LED Function"},
        {1032, "Temperature Command LED Function"},
        {1033, "Occupancy Sensor LED Function"},
        {1034, "Power LED on"},
        {1035, "Show all Ir Commands"},
        {1036, "Show only Group Adressed Ir Commands"},
        {1037, "Show only Building Commands"},
        {1038, "Show Temperature Messages"},
        {1039, "Occupancy Indication"},
        {1040, "Occupancy Walk Test"},
        {1100, "Enter a String that describes the Device Location.¶Max. Length is 30 Characters"},
        {1200, "Emergency State"},
        {1201, "Emergency Value"},
        {1202, "[%]"},
        {1203, "Active"},
        {1204, "Restore"},
        {1448, "PlugIn INI File consitence error !¶¶Please reinstall the PlugIn."},
    };
    for (const auto &[id, text] : texts)
        EXPECT_EQ(res.findString(id), QString::fromUtf8(text)) << id;
    // For these only the presence is checked, not the wording.
    for (int id : {1003, 1206, 1374, 1428, 1500, 1501, 1507, 1517, 1518, 1600, 1601, 1800, 1801, 1830})
        EXPECT_TRUE(res.findString(id).has_value()) << id;
    EXPECT_FALSE(res.picture(100).isNull());
    EXPECT_FALSE(res.icon(90).isNull());
}
