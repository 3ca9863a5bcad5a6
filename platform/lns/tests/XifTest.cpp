/*
 * Checks the reader of XIF interface files on its own and then the import of its result into the
 * model. The parse tests need no database: they compare the returned structure, or the error
 * number and line a faulty file raises. The import tests use the fixture's model to see what
 * reaches templates and devices and which imports are refused.
 */
#include "LnsFixture.h"

#include <QRegularExpression>

using namespace lnstest;

TEST(XifParseTest, ReadsProgramIdBlocksNvsAndCps)
{
    XifInterface x = parseXif(testData("lamp.xif"));
    EXPECT_EQ(x.version, "4.401");
    EXPECT_EQ(x.programId, "80:00:0C:50:3C:03:04:20");
    EXPECT_EQ(x.nodeParameters, (std::vector<int>{2, 15, 0, 0, 1}));
    EXPECT_EQ(x.blocks, (std::vector<QString>{"NodeObject", "LampActuator"}));
    ASSERT_EQ(x.nvs.size(), 3u);
    EXPECT_EQ(x.nvs[0].name, "nvoLampState");
    EXPECT_EQ(x.nvs[0].size, 2);
    EXPECT_EQ(x.nvs[0].direction, "output");
    EXPECT_EQ(x.nvs[1].direction, "input");
    // Object indexes count from 0 in the order of the blocks, so this variable belongs to
    // NodeObject and not to LampActuator.
    EXPECT_EQ(x.nvs[2].objectIndex, 0);
    ASSERT_EQ(x.cps.size(), 6u);
    EXPECT_EQ(x.cps[4].name, "ClockScene");
    EXPECT_EQ(x.cps[4].elements, 4);
    // The default covers the whole array: four elements of two bytes each make eight.
    EXPECT_EQ(x.cps[4].defaultRaw.size(), 8);
    EXPECT_EQ(x.cps[5].size, 31);
}

TEST(XifParseTest, HeaderWordingIsFreeAndCrLfIsRead)
{
    XifInterface x = parseXif(testData("minimal.xif"));
    EXPECT_EQ(x.version, "3.3");
    EXPECT_EQ(x.blocks, std::vector<QString>{"NodeObject"});
    EXPECT_TRUE(x.nvs.empty());
}

TEST(XifParseTest, EachFailureFallsIntoItsClass)
{
    // Each row pairs a file with the error class it must raise and, where the fault lies at a
    // certain place, the line the description must name.
    struct Case {
        const char *file;
        int32_t error;
        int line; // 0: no line number in the description
    } cases[] = {
        {"notxif.xif", LnsErr::XifNotXif, 0},
        {"version9.xif", LnsErr::XifNotXif, 0},
        {"lamp.xfb", LnsErr::XifNotXif, 0},
        {"noxfb.xif", LnsErr::XifNoXfb, 0},
        {"selfdoc.xif", LnsErr::XifSelfDocumentation, 4},
        {"selfdoc_member.xif", LnsErr::XifSelfDocumentation, 7},
        {"format.xif", LnsErr::XifFormat, 13},
        {"format_cp.xif", LnsErr::XifFormat, 6},
        {"missing.xif", LnsErr::XifOther, 0},
    };
    for (const Case &c : cases) {
        try {
            parseXif(testData(c.file));
            // Reached only when parsing succeeds; without it a faulty file that was accepted would
            // pass unnoticed.
            ADD_FAILURE() << c.file << " was read";
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), c.error) << c.file << ": " << e.description().toStdString();
            if (c.line) {
                EXPECT_TRUE(e.description().contains(QStringLiteral("line %1:").arg(c.line))) << e.description().toStdString();
            }
        }
    }
}

using XifImportTest = LnsFixture;

TEST_F(XifImportTest, ImportFillsTheTemplateAndDevicesTakeItsDefaults)
{
    auto objects = model->templateObjects(templateId);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(model->templateRow(templateId).programId, "80:00:0C:50:3C:03:04:20");
    auto lamp = model->deviceObjects(deviceId)[1];
    // The device was given the default bytes from the file, FF F6, without any write to it.
    EXPECT_EQ(model->cpByIndex(lamp.id, 4)->raw, QByteArray("\xFF\xF6", 2));
    EXPECT_EQ(model->nvByIndex(lamp.id, 2)->name, "nviLampCommand");
}

TEST_F(XifImportTest, DuplicateProgramIdAndDeviceLimit)
{
    int64_t again = model->createTemplate(systemId, "Lamp2");
    EXPECT_EQ(errorOf([&] { importXif(*model, systemId, again, testData("lamp.xif")); }), LnsErr::XifDuplicateProgramId);
    // The refusal leaves the template without objects, which is why the same one can serve for the
    // imports below.
    EXPECT_TRUE(model->templateObjects(again).empty());
    model->setSetting("device_limit", "1");
    EXPECT_EQ(errorOf([&] { importXif(*model, systemId, again, testData("minimal.xif")); }), LnsErr::XifDeviceLimit);
    model->setSetting("device_limit", "2");
    // The same import that a limit of 1 refused succeeds with 2, so the limit is read anew at each
    // import.
    EXPECT_EQ(errorOf([&] { importXif(*model, systemId, again, testData("minimal.xif")); }), 0);
}
