/*
 * Checks how CP values travel between the device's raw bytes and the record, without the dialog's
 * controls. The CPs are bound first, then single reads and writes run against the demo model, and
 * the record, the device bytes, the journal and the progress steps are compared. Faults put into
 * the model show what a failed transfer leaves behind. One test binds the CPs itself, because it
 * has to change the INI file beforehand.
 */
#include "CordaneFixture.h"

#include "CpAccess.h"
#include "ParameterFile.h"

#include "Qor_IniFil.h"

#include <QFile>

using namespace cordanetest;

class CpTransferTest : public CordaneFixture {
protected:
    void SetUp() override
    {
        // The base opens the session that the binding below works on, so it must run first.
        CordaneFixture::SetUp();
        FetchCpSet(cpSetTransfer());
    }
};

// The same bytes FF F6 give -10 for the slave offset (65526 less 65536) but 65526 for Heartbeat.
TEST_F(CpTransferTest, ReadsRawBytesIntoTheRecordSignedOnlyForTheSlaveOffset)
{
    struct Case {
        const char *cp;
        QByteArray raw;
        int field;
        int32_t expected;
    } cases[] = {
        {"SlaveOffSet", QByteArray("\xFF\xF6", 2), SlaveOffSet, -10},
        {"SlaveOffSet", QByteArray("\x80\x00", 2), SlaveOffSet, -32768},
        {"SlaveOffSet", QByteArray("\x7F\xFF", 2), SlaveOffSet, 32767},
        {"Heartbeat", QByteArray("\xFF\xF6", 2), Heartbeat, 65526},
        {"OccupancyManualAlwaysEnabled", QByteArray("\xFF", 1), OccupancyManualAlwaysEnabled, 255},
        {"Scene", QByteArray("\x00\x01\x01\x00\xFF\xFF\x00\x00", 8), sceneLevel(2), 65535},
    };
    // Each case overwrites one CP and reads the whole set again, so the Scene case, being last,
    // leaves its elements in the record for the checks after the loop.
    for (const Case &c : cases) {
        setDeviceRaw(c.cp, c.raw);
        EXPECT_TRUE(ReadCpSet(cpSetTransfer()).isEmpty());
        EXPECT_EQ(CpMirrorVar()[c.field], c.expected) << c.cp << " " << c.raw.toHex().toStdString();
    }
    // Scene holds two-byte elements, high byte first: 00 01 is 1, 01 00 is 256.
    EXPECT_EQ(CpMirrorVar()[sceneLevel(0)], 1);
    EXPECT_EQ(CpMirrorVar()[sceneLevel(1)], 256);
    EXPECT_TRUE(reported.empty());
    for (int i = 0; i < kCpCount; ++i)
        EXPECT_NE(format(i), "RAW") << cpTable()[size_t(i)].name;
}

TEST_F(CpTransferTest, ReadAndWriteRunInTheirOwnOrderWithTheirOwnProgress)
{
    const int64_t from = lastJournalId();
    ReadCpSet(cpSetTransfer());
    EXPECT_EQ(dialog.progress, (std::vector<int16_t>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80, 85, 90, 100}));
    EXPECT_EQ(splashProgress(), QStringList({"52", "55", "57", "60", "62", "65", "67", "70", "72", "75", "77", "80", "82",
                                             "85", "87", "90", "95"}));

    // The steps add up over calls, so the read's have to go before the write's are compared.
    dialog.progress.clear();
    // The two timers get different values so that a mix-up between them would show in the
    // read-back.
    CpMirrorVar()[OccupancyHoldTimer] = 7;
    CpMirrorVar()[OccupancyDelayTimer] = 8;
    CpMirrorVar()[OccupancyManualAlwaysEnabled] = 0;
    CpMirrorVar()[SlaveOffSet] = -10;
    // The transfer itself checks no range: 300 is beyond the box's 100 and still goes out, as 01
    // 2C.
    CpMirrorVar()[sceneLevel(3)] = 300;
    // No CP carries this field, so it must come through both the write and the later read
    // untouched.
    CpMirrorVar()[Reserved1] = 11;
    const CpMirrorRecord sent = CpMirrorVar();
    const CpWriteResults written = WriteCpSet(cpSetTransfer());
    EXPECT_TRUE(written.failed().isEmpty());
    EXPECT_TRUE(written.leftOut().isEmpty());
    EXPECT_EQ(dialog.progress, (std::vector<int16_t>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 90, 100}));
    // The record keeps the signed offset; the device gets its two's complement.
    EXPECT_EQ(CpMirrorVar(), sent);
    EXPECT_EQ(deviceRaw("SlaveOffSet"), QByteArray("\xFF\xF6", 2));
    EXPECT_EQ(deviceRaw("OccupancyManualAlwaysEnabled"), QByteArray("\x00", 1));
    EXPECT_EQ(deviceRaw("Scene"), QByteArray("\x00\x64\x00\x4B\x00\x32\x01\x2C", 8));

    QStringList order;
    for (const QString &w : journal("cp-write", from))
        order << w.section(' ', 0, 0);
    // The delay timer goes out before the hold timer, although their boxes stand the other way
    // round. Scene appears four times because each element is a write of its own.
    EXPECT_EQ(order, QStringList({"DefaultOn", "Heartbeat", "OccupancyDelayTimer", "OccupancyHoldTimer",
                                  "OccupancyStandbyValue", "OccupancyManualAlwaysEnabled", "DaylightSwitchOnLevel",
                                  "DaylightSwitchOnDelay", "DaylightSwitchOffLevel", "DaylightSwitchOffDelay",
                                  "DaylightMaxLuxLevel", "DaylightMaintainedLuxLevel", "SlaveOffSet", "Scene", "Scene",
                                  "Scene", "Scene"}));
    for (int i = 0; i < kCpCount; ++i)
        EXPECT_NE(format(i), "RAW") << cpTable()[size_t(i)].name;

    ReadCpSet(cpSetTransfer());
    EXPECT_EQ(CpMirrorVar(), sent);
}

// Both directions fail here, so nothing can restore the record afterwards. Had the write left the
// unsigned form in it, the field would now hold 65516 instead of -20.
TEST_F(CpTransferTest, AFailedWriteOfTheSlaveOffsetLeavesItsSignedValueInTheRecord)
{
    ReadCpSet(cpSetTransfer());
    CpMirrorVar()[SlaveOffSet] = -20;
    const int64_t cp = deviceCp("SlaveOffSet").id;
    model->addFault(lns::FaultRow{0, "cp", cp, "5", "put", 70, 1});
    model->addFault(lns::FaultRow{0, "cp", cp, "5", "get", 70, 1});
    EXPECT_EQ(WriteCpSet(cpSetTransfer()).failed(), QStringList{"SlaveOffSet"});
    answer = 1;
    EXPECT_EQ(ReadCpSet(cpSetTransfer()), QStringList{"SlaveOffSet"});
    EXPECT_EQ(CpMirrorVar()[SlaveOffSet], -20);
}

TEST_F(CpTransferTest, ASceneElementLeftThroughTheErrorManagerGivesTheFormatBack)
{
    model->addFault(lns::FaultRow{0, "cp", deviceCp("Scene").id, "17", "call", 70, 1});
    // Both answers to the error report must lead out of the read with the format restored, or
    // later transfers of Scene would start in RAW.
    for (int a : {1, 2}) {
        answer = a;
        ReadCpSet(cpSetTransfer());
        EXPECT_NE(format(13), "RAW") << "answer " << a;
        model->addFault(lns::FaultRow{0, "cp", deviceCp("Scene").id, "17", "call", 70, 1});
    }
    EXPECT_EQ(reported, (std::vector<int32_t>{70, 70}));
}

// Uses the plain fixture, since the other one has already bound the CPs from the complete INI file
// by the time a test body runs.
TEST_F(CordaneFixture, SceneMissingFromTheIniFileIsReportedAfterTheOtherCpsAreBound)
{
    // The program's INI file without the Scene key.
    QFile in(QStringLiteral(CORDANE_SOURCE_DIR "/Cordane.ini"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray ini = in.readAll();
    // This relies on the exact text of the key; if the INI file numbers Scene differently, nothing
    // is removed and the report below fails to come.
    ini.replace("Scene=14", "");
    QFile out(dir.filePath("Cordane.ini"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(ini);
    out.close();

    // The switch to the edited copy must come before the binding, which looks the CPs up there.
    plugIn().gIniFil->setIniFilename(out.fileName());
    FetchCpSet(cpSetTransfer());
    EXPECT_EQ(reported, std::vector<int32_t>{10000});
    EXPECT_EQ(reportedTexts, std::vector<QString>{"INI - File Error : Scene"});
    for (int i = 0; i < kCpCount - 1; ++i)
        EXPECT_TRUE(gCps()[size_t(i)]) << cpTable()[size_t(i)].name;
    // Scene is the last of the fourteen CPs, at index 13, and stays unbound.
    EXPECT_FALSE(gCps()[13]);
}
