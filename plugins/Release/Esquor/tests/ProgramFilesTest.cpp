// The program's own files agree with its code: each XIF file describes the CPs and NVs the plug-in
// binds with their widths, the INI file finds them, and the string table holds the texts
// the pages and messages name.
#include "EsquorSettings.h"
#include "SensorCps.h"

#include "lns/Xif.h"
#include "system/ProfileReader.h"
#include "system/Resources.h"

#include <gtest/gtest.h>

using namespace esquor;

namespace {
const QString kIni = QStringLiteral(ESQUOR_SOURCE_DIR "/Esquor.ini");
QString ini(const QString &section, const QString &key) { return qor::sys::getProfileString(section, key, {}, kIni); }
} // namespace

TEST(ProgramFiles, EachXifAndTheIniDescribeTheSensor)
{
    for (int n = 1; n <= 3; ++n) {
        const QString entry = ini("Device Templates 1.0", QStringLiteral("DeviceTemplate_%1").arg(n));
        const qor::lns::XifInterface x = qor::lns::parseXif(QStringLiteral(ESQUOR_SOURCE_DIR "/") + entry.section(',', 2, 2));
        SCOPED_TRACE(entry.toStdString());
        EXPECT_EQ(entry.section(',', 0, 0), x.programId);
        ASSERT_EQ(x.blocks.size(), 2u);
        EXPECT_EQ(x.blocks[1], "LightSensor");
        const QString section = kCpSection + QStringLiteral(":DeviceTemplate_%1").arg(n);
        const bool site = n == 1;
        for (const CpDescriptor &d : cpSet()) {
            auto it = std::find_if(x.cps.begin(), x.cps.end(), [&](const auto &c) { return c.name == d.name; });
            const bool expected = !(site && QString(d.name) == "ReflectionFactor");
            ASSERT_EQ(it != x.cps.end(), expected) << d.name;
            EXPECT_EQ(ini(section, d.name).isEmpty(), !expected) << d.name;
            if (!expected)
                continue;
            EXPECT_EQ(it->objectIndex, 1) << d.name;
            EXPECT_EQ(it->size, d.bytes) << d.name;
            EXPECT_EQ(ini(section, d.name), QString::number(it->item)) << d.name;
        }
        // NV items: 1 the light level everywhere; 2 and 3 only where the reflection travels in NVs.
        auto nv = [&](int member) {
            return std::find_if(x.nvs.begin(), x.nvs.end(), [&](const auto &v) { return v.objectIndex == 1 && v.member == member; });
        };
        ASSERT_NE(nv(kLightLevelNvItem), x.nvs.end());
        EXPECT_EQ(nv(kLightLevelNvItem)->size, 2);
        EXPECT_EQ(nv(kLightLevelNvItem)->direction, "output");
        EXPECT_EQ(nv(kReflectionNvItem) != x.nvs.end(), site);
        if (site) {
            EXPECT_EQ(nv(kReflectionNvItem)->size, 2);
            EXPECT_EQ(nv(kFactoryNvItem)->size, 4);
        }
        EXPECT_EQ(ini(QStringLiteral("LNS Registration 1.0 :DeviceTemplate_%1").arg(n), "LNS_Reg_1"), "2");
    }
}

TEST(ProgramFiles, StringTableAndPictures)
{
    qor::sys::ResourceSet res(QStringLiteral(":/Esquor"));
    for (int id : {1030, 1031, 1032, 1033, 1034, 1039, 1040, 1041, 1100, 1101, 1402, 1403, 1404, 1405, 1406, 1420, 1448,
                   1507, 1518, 1519, 1523, 1524, 1830, 1845})
        EXPECT_TRUE(res.findString(id).has_value()) << id;
    // The install window's tool tips have no text.
    EXPECT_FALSE(res.findString(1841).has_value());
    EXPECT_FALSE(res.findString(1843).has_value());
    EXPECT_EQ(res.findString(1448), "PlugIn INI File consitence error !¶¶Please reinstall the PlugIn.");
    EXPECT_FALSE(res.picture(100).isNull());
    EXPECT_FALSE(res.picture(101).isNull());
    EXPECT_FALSE(res.icon(90).isNull());
}
