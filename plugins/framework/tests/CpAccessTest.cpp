/*
 * Checks how ReadCp and WriteCp carry a configuration property between raw big-endian bytes and an
 * int32_t field, and what they do when the property, the device or the object fails. The fixture
 * connects a recording splash and a recording dialog to the plug-in, so progress calls can be
 * compared as text. Tests place bytes with setRaw, fetch the property with cp(n), run the access,
 * then inspect the field, the device bytes and the reported errors. The last test runs one failure
 * scenario through both revisions, since a failed read decides what the next write may do.
 */
#include "CpAccess.h"
#include "CpAccessRev2.h"
#include "FrameworkFixture.h"
#include "MainDialogLink.h"
#include "RecordingSplash.h"

#include "automation/ClassRegistry.h"
#include "lns/LnsError.h"

#include "Qor_StrUtl.h"

using namespace fwtest;

namespace {
// Puts both kinds of call into one list, so a test can check their order as well as their values.
struct RecordingDialog : MainDialogFrame {
    QStringList calls;
    void paintPending() override { calls << "repaint"; }
    void setProgressBarValue(int16_t v) override { calls << QString("progress=%1").arg(v); }
};

QString format(const ObjectRef &cp) { return cp->get(9).toString(); }
} // namespace

class CpAccessTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        plugIn().gStrUtl = createObject<Qor_StrUtl>("Qor_StringUtility.Qor_StrUtl");
        plugIn().gSplScr = splash;
        setMainDialog(&dialog);
    }
    void TearDown() override
    {
        // The dialog is a member of the fixture, so its address is withdrawn before the member is
        // destroyed.
        setMainDialog(nullptr);
        FrameworkFixture::TearDown();
    }
    // Writes to every CP of that name on any object of the device. An unknown name changes nothing
    // and reports nothing, so a misspelling only shows up later as an unexpected value.
    void setRaw(const QString &cpName, const QByteArray &raw)
    {
        for (const auto &o : model->deviceObjects(deviceId))
            for (const auto &c : model->cps(o.id))
                if (c.name == cpName)
                    model->setCpRaw(c.id, raw, "test");
    }

    std::shared_ptr<RecordingSplash> splash = std::make_shared<RecordingSplash>();
    RecordingDialog dialog;
};

TEST_F(CpAccessTest, ReadsRawValuesWithAndWithoutSign)
{
    // The same bytes give different results by length and sign: FF F6 signed in two bytes is 65526
    // - 65536 = -10, but in four bytes it is padded to 00 00 FF F6 and stays 65526.
    struct Case {
        int16_t cp;
        QByteArray raw;
        int16_t length;
        bool isSigned;
        int32_t expected;
    } cases[] = {
        {1, QByteArray("\x01\x2C", 2), 2, false, 300},
        {1, QByteArray("\xFF\xF6", 2), 2, true, -10},
        {1, QByteArray("\x80\x00", 2), 2, true, -32768},
        {1, QByteArray("\x7F\xFF", 2), 2, true, 32767},
        {1, QByteArray("\xFF\xFF", 2), 2, false, 65535},
        {1, QByteArray("\x00\x80", 2), 1, true, -128}, // a 1-byte value is the last byte
        // Four bytes count from the end as every other length: missing high bytes are 0.
        {1, QByteArray("\x01\x2C", 2), 4, false, 300},
        {1, QByteArray("\xFF\xF6", 2), 4, true, 65526},
        {3, QByteArray("\x00\x00\x01\x2C", 4), 4, false, 300},
        {3, QByteArray("\x01\x02\x03\x04", 4), 4, false, 0x01020304},
        {3, QByteArray("\xFF\xFF\xFF\xFE", 4), 4, true, -2},
        {3, QByteArray("\x80\x00\x00\x00", 4), 4, true, std::numeric_limits<int32_t>::min()},
        {3, QByteArray("\x7F\xFF\xFF\xFF", 4), 4, false, std::numeric_limits<int32_t>::max()},
    };
    for (const Case &c : cases) {
        // Any number other than 1 selects Span, so a row for CP 2 would set one property and read
        // another.
        setRaw(c.cp == 1 ? "Level" : "Span", c.raw);
        ObjectRef prop = cp(c.cp);
        // No row expects 4711, so a read that leaves the field untouched fails the comparison.
        int32_t field = 4711;
        ReadCp(prop, field, c.length, VbBool::fromBool(c.isSigned), -1, -1);
        EXPECT_EQ(field, c.expected) << c.raw.toHex().toStdString() << " length " << c.length;
    }
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(traces.first(), "[M_PlugIn] Public Sub ReadCp(ByRef ConfigProp...)");
}

TEST_F(CpAccessTest, AnUnsignedFourByteValueBeyond32BitsIsReportedAsOverflow)
{
    // Nothing is set here: the case rests on Span's initial bytes, which read unsigned must exceed
    // 2147483647.
    ObjectRef prop = cp(3);
    int32_t field = 0;
    ReadCp(prop, field, 4, VbFalse, -1, -1);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].number, ErrNo::Overflow);
}

TEST_F(CpAccessTest, WritesRawValuesAndLeavesTheFieldAlone)
{
    struct Case {
        int16_t cp;
        // The write goes through the number and the check through the name, so both must denote
        // the same CP.
        QString name;
        int32_t value;
        int16_t length;
        bool isSigned;
        QByteArray expected;
    } cases[] = {
        {1, "Level", 300, 2, false, QByteArray("\x01\x2C", 2)},
        {2, "Offset", -10, 2, true, QByteArray("\xFF\xF6", 2)},
        {2, "Offset", -32768, 2, true, QByteArray("\x80\x00", 2)},
        {3, "Span", -2, 4, true, QByteArray("\xFF\xFF\xFF\xFE", 4)},
        {3, "Span", std::numeric_limits<int32_t>::min(), 4, true, QByteArray("\x80\x00\x00\x00", 4)},
        {3, "Span", 0x01020304, 4, false, QByteArray("\x01\x02\x03\x04", 4)},
    };
    for (const Case &c : cases) {
        ObjectRef prop = cp(c.cp);
        int32_t field = c.value;
        WriteCp(prop, field, c.length, VbBool::fromBool(c.isSigned), -1);
        EXPECT_EQ(deviceRaw(c.name).toHex(), c.expected.toHex()) << c.value;
        EXPECT_EQ(field, c.value);
    }
    EXPECT_EQ(traces.first(), "[M_PlugIn]Public Sub WriteCp(ByRef ConfigProp...)");
}

TEST_F(CpAccessTest, ProgressValuesMoveTheBarsAndMinusOneLeavesThem)
{
    ObjectRef prop = cp(1);
    int32_t field = 0;
    ReadCp(prop, field, 2, VbFalse, -1, -1);
    WriteCp(prop, field, 2, VbFalse, -1);
    // A progress value of -1 suppresses only the bar; each call still repaints once.
    EXPECT_EQ(dialog.calls, QStringList({"repaint", "repaint"}));
    EXPECT_TRUE(splash->calls.isEmpty());

    dialog.calls.clear();
    // The fifth argument moves the dialog's bar and the sixth the splash's; WriteCp has only the
    // dialog's.
    ReadCp(prop, field, 2, VbFalse, 55, 60);
    WriteCp(prop, field, 2, VbFalse, 70);
    EXPECT_EQ(dialog.calls, QStringList({"repaint", "progress=55", "repaint", "progress=70"}));
    EXPECT_EQ(splash->calls, QStringList({"QorSplashProgressBarValue=60"}));
}

TEST_F(CpAccessTest, TheCpKeepsItsOwnFormatOnEveryWayOut)
{
    ObjectRef prop = cp(1);
    prop->put(9, Variant("RAW_HEX"));
    int32_t field = 0;
    ReadCp(prop, field, 2, VbFalse, -1, -1);
    EXPECT_EQ(format(prop), "RAW_HEX");
    WriteCp(prop, field, 2, VbFalse, -1);
    EXPECT_EQ(format(prop), "RAW_HEX");

    // An unreachable device: the read is reported and left, the format is restored all the same.
    model->setDeviceReachable(deviceId, false, "test");
    field = 4711;
    ReadCp(prop, field, 2, VbFalse, -1, -1);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].module, "M_PlugIn");
    EXPECT_EQ(reported[0].procedure, "ReadCp, Cp-Name : Level");
    EXPECT_EQ(field, 4711);
    EXPECT_EQ(format(prop), "RAW_HEX");
    WriteCp(prop, field, 2, VbFalse, -1); // passed over, format restored
    EXPECT_EQ(format(prop), "RAW_HEX");
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(CpAccessTest, ReadAnswersRetryAndNextAreHonoured)
{
    ObjectRef prop = cp(1);
    QString original = format(prop);
    int32_t field = 0;
    // The value read fails once: retry reads it again.
    model->addFault(lns::FaultRow{0, "cp", 0, "5", "get", 70, 1});
    answer = 0;
    ReadCp(prop, field, 2, VbFalse, -1, -1);
    EXPECT_EQ(field, 300);
    // Next: the failing step is skipped and the rest runs, the format restored at the end; the
    // field keeps the value it had, since nothing was read.
    model->addFault(lns::FaultRow{0, "cp", 0, "5", "get", 70, 1});
    answer = 1;
    field = 7;
    EXPECT_FALSE(ReadCp(prop, field, 2, VbFalse, -1, 60));
    EXPECT_EQ(field, 7);
    EXPECT_EQ(splash->calls, QStringList({"QorSplashProgressBarValue=60"}));
    EXPECT_EQ(format(prop), original);
    // One report comes from the retried failure and one from the skipped one: a successful retry
    // is still reported.
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(CpAccessTest, AnUnsetCpGoesToTheCaller)
{
    ObjectRef none;
    int32_t field = 5;
    EXPECT_EQ(raisedError([&] { ReadCp(none, field, 2, VbFalse, -1, -1); }), ErrNo::ObjectNotSet);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(field, 5);
    // Zero means nothing was raised: the write follows a failed read of the same field and passes
    // quietly even without an object.
    EXPECT_EQ(raisedError([&] { WriteCp(none, field, 2, VbFalse, -1); }), 0);
}

// A field whose read failed is not sent by either revision: its CP is left out, untouched, until a
// read that succeeds makes the field known again.
TEST_F(CpAccessTest, AFieldThatCouldNotBeReadIsLeftOutUntilItIsRead)
{
    // Gives both revisions one signature; the second takes no sign or progress arguments.
    struct Revision {
        const char *name;
        std::function<bool(ObjectRef &, int32_t &)> read;
        std::function<CpWrite(ObjectRef &, int32_t &)> write;
    } revisions[] = {
        {"first", [](ObjectRef &c, int32_t &f) { return ReadCp(c, f, 2, VbFalse, -1, -1); },
         [](ObjectRef &c, int32_t &f) { return WriteCp(c, f, 2, VbFalse, -1); }},
        {"second", [](ObjectRef &c, int32_t &f) { return rev2::ReadCp(c, f, 2); },
         [](ObjectRef &c, int32_t &f) { return rev2::WriteCp(c, f, 2); }},
    };
    for (const Revision &r : revisions) {
        SCOPED_TRACE(r.name);
        ObjectRef prop = cp(1);
        int32_t field = 7;
        model->addFault(lns::FaultRow{0, "cp", 0, "5", "get", 70, 1});
        EXPECT_FALSE(r.read(prop, field));
        // Empties the log after the failed read, so that any "cp." entry found below must come
        // from the write.
        server().clearObservationLog();
        EXPECT_EQ(r.write(prop, field), CpWrite::LeftOut);
        EXPECT_TRUE(serverLog().filter("cp.").isEmpty()) << serverLog().join(", ").toStdString();
        EXPECT_EQ(deviceRaw("Level"), QByteArray("\x01\x2C", 2));

        EXPECT_TRUE(r.read(prop, field));
        field = 8;
        EXPECT_EQ(r.write(prop, field), CpWrite::Written);
        EXPECT_EQ(deviceRaw("Level"), QByteArray("\x00\x08", 2));
        // Puts 300 back for the next revision, whose check for an untouched CP would otherwise
        // find 00 08.
        setRaw("Level", QByteArray("\x01\x2C", 2));
    }
}
