/*
 * Checks how configuration properties are read, written and looked up for second-revision dialogs,
 * then runs a whole send built from those pieces. The fixture lists the CPs in an INI file, opens
 * the test device and shows the dialog; the tests change raw bytes or plant faults in the model
 * and compare fields, progress bar, reported errors and traces. A failed read is reported through
 * the error manager, while a failed write is only told through its result. The send tests build on
 * this: they collect the failed writes and name them after the values have been read back.
 */
#include "CpAccessRev2.h"
#include "M_Resources.h"
#include "RealErrorManager.h"
#include "ShellFixture.h"
#include "TransferSupport.h"

#include "automation/ClassRegistry.h"
#include "forms/Buttons.h"
#include "forms/Labels.h"
#include "forms/ProgressBar.h"
#include "forms/StatusBar.h"
#include "lns/LnsError.h"

#include "Qor_IniFil.h"

#include <QElapsedTimer>
#include <QFile>

using namespace fwtest;

namespace {
// The trailing space belongs to the name: the section in the INI file is this text, a colon and
// the template's key, as in "Test CPs 1.0 :DeviceTemplate_1".
const QString kSection = "Test CPs 1.0 ";
// The first section gives the template the key DeviceTemplate_1, which the second section's name
// ends in. The numbers there are the indexes the tests pass to cp(): 1 for Level, 2 for Offset, 3
// for Span.
const QByteArray kIni = "[Device Templates 1.0]\n"
                        "DeviceTemplate_1=80:00:0C:50:3C:03:04:1A\n"
                        "[Test CPs 1.0 :DeviceTemplate_1]\n"
                        "Level=1\n"
                        "Offset=2\n"
                        "Span=3\n";
// Member 9 of a CP is its value format, which the accessors must leave as they found it.
QString format(const ObjectRef &cp) { return cp->get(9).toString(); }
} // namespace

// The second-revision dialog (progress bar "PrbStatus") on the test device, its CPs listed in the
// INI file.
class CpAccessRev2Test : public ShellFixture {
protected:
    // The order matters: the shell is chosen before the dialog is shown, the INI file is complete
    // before it is named to the reader, and the template is taken from gAppDevice after
    // openActuator. The traces are cleared last, so that traces.first() in a test is that test's
    // own first call.
    void SetUp() override
    {
        ShellFixture::SetUp();
        useSecondRevisionShell();
        const QString ini = dir.filePath("Testor.ini");
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kIni);
        // Closing flushes the text to disk before Qor_IniFil is pointed at the file.
        f.close();
        plugIn().gIniFil = createObject<Qor_IniFil>("Qor_IniFile.Qor_IniFil");
        plugIn().gIniFil->setIniFilename(ini);
        openActuator();
        plugIn().gDeviceTemplate = plugIn().gAppDevice->get(16).toObject();
        display();
        traces.clear();
    }
    forms::ProgressBar &PrbStatus() { return frmMain().ctl<forms::ProgressBar>("PrbStatus"); }
    // Changes the bytes in the model directly, without going through the accessors under test; it
    // sets every CP of that name on the device.
    void setRaw(const QString &cpName, const QByteArray &raw)
    {
        for (const auto &o : model->deviceObjects(deviceId))
            for (const auto &c : model->cps(o.id))
                if (c.name == cpName)
                    model->setCpRaw(c.id, raw, "test");
    }
    // Gives the id of the first CP with that name, for aiming a fault at it, or 0 when the device
    // has none.
    int64_t cpId(const QString &cpName)
    {
        for (const auto &o : model->deviceObjects(deviceId))
            for (const auto &c : model->cps(o.id))
                if (c.name == cpName)
                    return c.id;
        return 0;
    }
};

TEST_F(CpAccessRev2Test, ReadsTheUnsignedValueOfTheLastLengthBytes)
{
    // The high byte comes first: 01 2C is 1 * 256 + 44 = 300. FF 9C is 255 * 256 + 156 = 65436,
    // where a signed reading would give -100.
    struct Case {
        const char *cp;
        QByteArray raw;
        int32_t expected;
    } cases[] = {
        {"Level", QByteArray("\x01\x2C", 2), 300},
        {"Span", QByteArray("\x00\x05\x01\x2C", 4), 300}, // "0\t5\t1\t44": only the last two count
        {"Level", QByteArray("\xFF\x9C", 2), 65436},      // "255\t156": no sign
        {"Level", QByteArray("\x00\x00", 2), 0},
    };
    for (const Case &c : cases) {
        setRaw(c.cp, c.raw);
        ObjectRef prop = cp(QString(c.cp) == "Span" ? 3 : 1);
        // An unsigned read can never yield -7, so a field that was left alone would show.
        int32_t field = -7;
        EXPECT_TRUE(rev2::ReadCp(prop, field, 2));
        EXPECT_EQ(field, c.expected) << c.raw.toHex().toStdString();
    }
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(traces.first(), "[M_PlugIn] Public Sub ReadCp(ByRef ConfigProperty As LcaConfigProperty, ByRef "
                              "CpMirrorVar As Long, ByRef Length As Integer, Optional ByRef Progress As Integer = -1)");
}

TEST_F(CpAccessRev2Test, WritesExactlyLengthBytesAndLeavesTheField)
{
    const std::pair<int32_t, QByteArray> cases[] = {
        {0, QByteArray("\x00\x00", 2)}, {65535, QByteArray("\xFF\xFF", 2)}, {258, QByteArray("\x01\x02", 2)}};
    // 258 is 1 * 256 + 2, so the bytes 01 02 also prove the byte order, which 0 and 65535 cannot.
    for (const auto &[value, expected] : cases) {
        ObjectRef prop = cp(1);
        const int32_t field = value;
        EXPECT_EQ(rev2::WriteCp(prop, field, 2), CpWrite::Written);
        EXPECT_EQ(deviceRaw("Level").toHex(), expected.toHex()) << value;
        EXPECT_EQ(field, value);
    }
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(traces.first(), "[M_PlugIn]Public Sub WriteCp(ByRef ConfigProperty As LcaConfigProperty, ByRef "
                              "CpMirrorVar As Long, ByRef Length As Integer, Optional ByRef Progress As Integer = -1)");
}

TEST_F(CpAccessRev2Test, TheCpKeepsWhateverFormatItHad)
{
    ObjectRef prop = cp(1);
    // The list includes an empty and an unknown format, so the text must come back exactly as it
    // was and not as one of a known set.
    for (const char *kept : {"", "RAW_HEX", "RAW", "SomethingElse"}) {
        prop->put(9, Variant(kept));
        int32_t field = 0;
        rev2::ReadCp(prop, field, 2);
        EXPECT_EQ(format(prop), kept);
        rev2::WriteCp(prop, field, 2);
        EXPECT_EQ(format(prop), kept);
    }
    // Also when the read fails and the procedure is left through the error manager.
    prop->put(9, Variant("RAW_HEX"));
    // From here the read fails. It must return false, keep the field at 4711, put the format back
    // on the error path too, and add the CP's name to the reported procedure.
    model->setDeviceReachable(deviceId, false, "test");
    int32_t field = 4711;
    EXPECT_FALSE(rev2::ReadCp(prop, field, 2, 50));
    EXPECT_EQ(field, 4711);
    EXPECT_EQ(format(prop), "RAW_HEX");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].number, lns::LnsErr::DeviceUnreachable);
    EXPECT_EQ(reported[0].module, "M_PlugIn");
    EXPECT_EQ(reported[0].procedure, "ReadCp, Cp-Name : Level");
}

TEST_F(CpAccessRev2Test, ProgressOmittedLeavesPrbStatusAndAnyOtherValueSetsIt)
{
    ObjectRef prop = cp(1);
    int32_t field = 0;
    // None of the calls below passes 37, so the bar still showing it proves that an omitted
    // progress does not touch it.
    PrbStatus().setValue(37);
    rev2::ReadCp(prop, field, 2);
    rev2::WriteCp(prop, field, 2);
    EXPECT_EQ(PrbStatus().value(), 37);
    // 0 is a real progress value and must move the bar; only the default of -1 means omitted.
    rev2::ReadCp(prop, field, 2, 0);
    EXPECT_EQ(PrbStatus().value(), 0);
    rev2::WriteCp(prop, field, 2, 66);
    EXPECT_EQ(PrbStatus().value(), 66);
    rev2::WriteCp(prop, field, 2, 0);
    EXPECT_EQ(PrbStatus().value(), 0);
}

TEST_F(CpAccessRev2Test, AFailedWriteIsSilentAndToldToTheCaller)
{
    ObjectRef prop = cp(1);
    const QByteArray before = deviceRaw("Level");
    // Makes the next put of member 5, the value, fail for the Level CP.
    model->addFault(lns::FaultRow{0, "cp", cpId("Level"), "5", "put", 70, 1});
    const int32_t field = 7;
    EXPECT_EQ(rev2::WriteCp(prop, field, 2, 40), CpWrite::Failed);
    EXPECT_EQ(deviceRaw("Level"), before);
    EXPECT_EQ(PrbStatus().value(), 40) << "the steps after the failed one still run";
    // A CP that is not set counts as a failed write too and raises nothing, whereas ReadCp passes
    // that error on to its caller.
    ObjectRef none;
    EXPECT_EQ(rev2::WriteCp(none, field, 2), CpWrite::Failed);
    EXPECT_TRUE(reported.empty());
}

TEST_F(CpAccessRev2Test, AnUnsetCpGoesToTheCallersHandling)
{
    ObjectRef none;
    int32_t field = 5;
    // The error leaves ReadCp without passing the error manager, and the field keeps its 5.
    EXPECT_EQ(raisedError([&] { rev2::ReadCp(none, field, 2); }), ErrNo::ObjectNotSet);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(field, 5);
}

TEST_F(CpAccessRev2Test, FetchCpBindsTheListedCpAndReportsAMissingOneOnlyWithoutFound)
{
    ObjectRef found;
    VbBool isFound = VbFalse;
    // With the flag passed, the outcome is told through it; found is bound to the CP's object. The
    // flag must be exactly -1, the value of True in VB.
    rev2::FetchCp("Span", kSection, plugIn().gLonMarkObject, found, &isFound);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->get(6).toString(), "Span");
    EXPECT_TRUE(isFound.isMinusOne());
    EXPECT_EQ(traces.last(), "[M_PlugIn] Public Sub FetchCp()");

    // From here errors run through the real manager, so that its messages and log file can be
    // checked.
    RealErrorManager errors;
    ObjectRef kept = found;
    // Set to True beforehand, so that the lookup has to clear it actively.
    isFound = VbTrue;
    rev2::FetchCp("Missing", kSection, plugIn().gLonMarkObject, found, &isFound);
    EXPECT_FALSE(isFound.isTrue());
    EXPECT_EQ(found, kept);
    EXPECT_TRUE(errors.user.answered().isEmpty()) << "no message with Found";

    // Without the flag a missing CP is an error: one message is answered and a line is logged. The
    // object bound earlier stays in found either way.
    rev2::FetchCp("Missing", kSection, plugIn().gLonMarkObject, found);
    EXPECT_EQ(found, kept);
    ASSERT_EQ(errors.user.answeredRows().size(), 1);
    EXPECT_TRUE(errors.user.answeredRows()[0].startsWith("M_PlugIn|FetchCp|")) << errors.user.answeredRows()[0].toStdString();
    EXPECT_EQ(errors.user.answered(), QStringList{"10000"});
    QFile log(programFolder + "/Testor.LOG");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("INI - File Error : Missing"));
}

TEST_F(CpAccessRev2Test, ActivateBoundUpdateSetsTheMembersInOrderAndUpdatesCarryTheTag)
{
    QStringList updates;
    frmLNS().lns_OnNetworkVariableUpdate = [&](int32_t tag, const QString &, const ObjectRef &) {
        updates << QString::number(tag);
    };
    ObjectRef nv = itemOf(plugIn().gLonMarkObject->get(11).toObject(), 4, Variant(int16_t(1)));
    // Cleared after the NV was fetched, so that the log holds only the calls made by
    // ActivateBoundUpdate.
    server().clearObservationLog();
    rev2::ActivateBoundUpdate(nv, 7, VbTrue);
    // No mode probe and no value format: only the NV's settings and its tag.
    EXPECT_EQ(serverLog(), QStringList({"nv.31 put True", "nv.41 put True", "nv.42 put True", "nv.31 put False",
                                        "nv.30 put 7"}));
    EXPECT_EQ(traces.last(), "[M_LcaPlugIn] Public Sub ActivateBoundUpdate");

    int64_t nvId = 0;
    // Keeps the id of the last NV listed on the device's objects.
    for (const auto &o : model->deviceObjects(deviceId))
        for (const auto &n : model->nvs(o.id))
            nvId = n.id;
    model->setNvRaw(nvId, QByteArray("\x01\x02", 2), "device");
    QElapsedTimer t;
    t.start();
    // The update is delivered through the event loop, so events are pumped until one arrives or
    // two seconds have passed.
    while (updates.isEmpty() && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(updates, QStringList{"7"});
}

TEST_F(CpAccessRev2Test, ActivateBoundUpdateLeftAfterAFailureSetsNoTag)
{
    ObjectRef nv = itemOf(plugIn().gLonMarkObject->get(11).toObject(), 4, Variant(int16_t(1)));
    // Fails the second put of the sequence. The log still shows that attempt but nothing after it,
    // and as the tag in member 30 comes last, it stays 0.
    model->addFault(lns::FaultRow{0, "nv", 0, "41", "put", 70, 1});
    server().clearObservationLog();
    rev2::ActivateBoundUpdate(nv, 7, VbTrue);
    EXPECT_EQ(serverLog(), QStringList({"nv.31 put True", "nv.41 put True"}));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].module, "M_LcaPlugIn");
    EXPECT_EQ(reported[0].procedure, "ActivateBoundUpdate");
    EXPECT_EQ(nv->get(30).toInt16(), 0);
}

// A second-revision device's send, built from the framework's pieces as the device Parts give it:
// the dialog busy, the CPs written inside the system's mode bracket with every failure passed over
// and noted, the values read back, the pages refilled, then the CPs that were not written named.
class Rev2SendTest : public CpAccessRev2Test {
protected:
    void send()
    {
        // Declared outside the inner block because it is reported after that block, when the
        // dialog is no longer busy.
        CpWriteResults failed;
        {
            TransferScope busy({2800, 60});
            busy.hourglass();
            busy.show(gLoadResString(1500, 1));
            ObjectRef level = cp(1), offset = cp(2);
            // The old mode is kept before the new one is set, and the bracket restores it when
            // this lambda ends, so the read-back below already runs in the restored mode. The
            // writes need no step of their own, since WriteCp returns its failure and note
            // collects it with the name.
            ignoring([&](auto &f) {
                SystemModeBracket mode;
                f.step([&] { mode.keep(); });
                f.step([&] { mode.set(); });
                failed.note(rev2::WriteCp(level, device->record.Level, 2, 50), "Level");
                failed.note(rev2::WriteCp(offset, device->record.Spare, 2, 100), "Offset");
            });
            // Overwrites the record with what the device holds, so a refused value disappears from
            // the dialog instead of looking sent.
            rev2::ReadCp(level, device->record.Level, 2, 50);
            rev2::ReadCp(offset, device->record.Spare, 2, 100);
            // Refills the pages and clears the changed flag; this has to come before the report,
            // which leaves the flag set when a write failed.
            device->SetGeneralControls();
        }
        failed.reportAfterReadBack();
    }
    // The dialog after the transfer: usable again, the bar hidden, the status line full width.
    void expectDialogUsable()
    {
        frmMain_Form &form = frmMain();
        EXPECT_TRUE(form.enabled());
        EXPECT_EQ(form.mousePointer(), 0);
        EXPECT_FALSE(PrbStatus().visible());
        // The 60 is the second number given to TransferScope in send.
        EXPECT_EQ(form.StatusBar().panels()[1].get(QStringLiteral("Width")).toDouble(), form.width() - 60);
    }
};

TEST_F(Rev2SendTest, ARefusedWriteIsNamedOnceAndStaysAnEditToSend)
{
    // Starts from a mode other than 1, so that the restored value can be told from the one set for
    // the writes.
    plugIn().gSystem->put(5, Variant(int16_t(3)));
    frmMain().TextBox(0).setText("60"); // an edit: Level 60
    device->record.Spare = 7;
    model->addFault(lns::FaultRow{0, "cp", cpId("Offset"), "5", "put", 70, 1});
    // Remembers the end of the journal, so that only rows added by the send are looked at.
    const int64_t journalFrom = model->journalRows().back().id;

    send();

    // 60 is 3C in hex, so the edit reached the device although the write after it failed.
    EXPECT_EQ(deviceRaw("Level"), QByteArray("\x00\x3C", 2));
    // The refused 7 is replaced by the device's bytes FF F6, which are 255 * 256 + 246 = 65526.
    EXPECT_EQ(device->record.Spare, 65526) << "the read-back shows what the device holds";
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "Some Parameters could not be sent to Actuator :\r\n\r\nOffset\r\n\r\nThe dialog shows the values "
                        "the device holds now.");
    EXPECT_TRUE(frmMain().changedFlag());
    EXPECT_TRUE(frmMain().CommandButton(2).enabled());
    expectDialogUsable();
    // The write went out while the mode property was 1, which is back at its value.
    QStringList journal;
    for (const auto &row : model->journalRows(journalFrom))
        journal << row.kind + ' ' + row.detail;
    EXPECT_EQ(journal.filter("system-mode"), QStringList({"system-mode 1", "system-mode 3"}));
    EXPECT_EQ(plugIn().gSystem->get(5).toInt16(), 3);
    EXPECT_TRUE(reported.empty()) << "the write's failure is passed over, the read-back succeeds";
}

TEST_F(Rev2SendTest, AValueThatCouldNotBeReadIsLeftOutAndNamedOnce)
{
    ObjectRef offset = cp(2);
    device->record.Spare = 7;
    // The fault strikes one get only: the read just below fails, while the read-back inside send
    // succeeds.
    model->addFault(lns::FaultRow{0, "cp", cpId("Offset"), "5", "get", 70, 1});
    // After this failed read the 7 in the field is only a guess, so the send must leave Offset out
    // until a value has been read.
    EXPECT_FALSE(rev2::ReadCp(offset, device->record.Spare, 2));
    frmMain().TextBox(0).setText("60");
    // Drops earlier messages, so that the check below sees only what the send shows.
    dialogs->clear();

    send();

    EXPECT_EQ(deviceRaw("Level"), QByteArray("\x00\x3C", 2));
    EXPECT_EQ(deviceRaw("Offset"), QByteArray("\xFF\xF6", 2)) << "the guess 7 never reaches the device";
    EXPECT_EQ(messages(), QStringList{"Some Parameters were not sent to Actuator, since their values could not be read "
                                      "from it :\r\n\r\nOffset\r\n\r\nRetrieve them again, enter them or load a "
                                      "Parameter File to send them."});
    EXPECT_EQ(device->record.Spare, 65526) << "the read-back read it";
    expectDialogUsable();
}

TEST_F(Rev2SendTest, ASendThatReachesEveryCpSaysNothing)
{
    frmMain().TextBox(0).setText("60");
    send();
    EXPECT_TRUE(messages().isEmpty());
    // Nothing failed, so the flag stays cleared after the pages were refilled, in contrast to the
    // refused write above.
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_FALSE(frmMain().CommandButton(2).enabled());
    expectDialogUsable();
}
