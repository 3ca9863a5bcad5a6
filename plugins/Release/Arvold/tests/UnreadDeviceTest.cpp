// A device whose CPs cannot be read: the dialog opens with the values it could not get marked,
// and a send writes only what was read, entered or loaded, never the values it had to keep.
#include "DialogFixture.h"

#include "CpSet.h"
#include "ValueBoxes.h"

#include "forms/Colors.h"
#include "lns/LnsError.h"

#include <QDir>

using namespace arvoldtest;

namespace {
constexpr int32_t kRed = 255;

class UnreadDevice : public DialogFixture {
protected:
    // Every read of a CP value or element fails; writes still reach the device.
    void makeUnreadable()
    {
        model->addFault(lns::FaultRow{0, "cp", 0, "5", "get", 70, -1});
        model->addFault(lns::FaultRow{0, "cp", 0, "17", "call", 70, -1});
    }
    void makeReadable() { model->clearFaults(); }
    // The CPs written since the journal row `from`, by name, one entry per write.
    QStringList writtenSince(int64_t from)
    {
        QStringList cps;
        for (const auto &row : model->journalRows(from))
            if (row.kind == "cp-write")
                cps << row.object.section('/', -1);
        return cps;
    }
    int64_t lastJournalRow() { return model->journalRows().back().id; }
    QStringList allCps()
    {
        QStringList names;
        for (const CpDescriptor &d : cpSet())
            names << QString::fromLatin1(d.name);
        return names;
    }
    // The text colour of every value box, check box and option button, by "kind index".
    QMap<QString, int32_t> colours()
    {
        QMap<QString, int32_t> out;
        for (const ValueBox &b : valueBoxes())
            out[QString("TextBox %1").arg(b.index)] = box(b.index).foreColor();
        for (int16_t i : {0, 1, 2, 3, 14, 15, 16, 17, 19, 20, 21, 22})
            out[QString("CheckBox %1").arg(i)] = check(i).foreColor();
        for (int16_t i = 0; i <= 10; ++i)
            out[QString("OptionButton %1").arg(i)] = option(i).foreColor();
        return out;
    }
    QStringList marked()
    {
        QStringList out;
        const QMap<QString, int32_t> all = colours();
        for (auto it = all.begin(); it != all.end(); ++it)
            if (it.value() == kRed)
                out << it.key();
        return out;
    }
};
} // namespace

TEST_F(UnreadDevice, OnlyWhatTheUserEnteredIsSentAndTheRestIsNamedOnce)
{
    makeUnreadable();
    display();
    EXPECT_FALSE(reported.empty());
    // Every control that shows a CP's value carries the mark; the values are the record's start.
    EXPECT_EQ(marked().size(), colours().size());
    EXPECT_EQ(box(0).text(), "0");

    box(0).setText("50");         // DefaultOn
    check(14).setValue(0);        // the used flag of clock preset 1: element 0 of ClockSceneUsed
    option(4).setValue(true);     // the occupancy mode "disabled by clock": its three selector flags
    EXPECT_EQ(box(0).foreColor(), forms::SysColor::WindowText);
    EXPECT_NE(check(14).foreColor(), kRed);
    EXPECT_NE(option(3).foreColor(), kRed);
    const QByteArray usedBefore = deviceRaw("ClockSceneUsed"), heartbeatBefore = deviceRaw("Heartbeat");
    const int64_t from = lastJournalRow();
    hooks().WriteParameters();

    EXPECT_EQ(writtenSince(from), (QStringList{"DefaultOn", "OccupancyManualAlwaysEnabled",
                                               "OccupancyManualEnabledDisabledByClock", "OccupancyManualOnOffByClock",
                                               "ClockSceneUsed"}));
    EXPECT_EQ(deviceRaw("DefaultOn"), QByteArray("\x00\x32", 2));
    EXPECT_EQ(deviceRaw("OccupancyManualEnabledDisabledByClock"), QByteArray("\x00", 1));
    EXPECT_EQ(deviceRaw("ClockSceneUsed").mid(1), usedBefore.mid(1)) << "only element 0 was sent";
    EXPECT_EQ(deviceRaw("ClockSceneUsed").at(0), '\x01');
    EXPECT_EQ(deviceRaw("Heartbeat"), heartbeatBefore) << "the device keeps its own values";

    QStringList leftOut = allCps();
    for (const char *sent : {"DefaultOn", "OccupancyManualAlwaysEnabled", "OccupancyManualEnabledDisabledByClock",
                             "OccupancyManualOnOffByClock"})
        leftOut.removeOne(sent);
    ASSERT_EQ(messages().size(), 1) << messages().join('\n').toStdString();
    EXPECT_EQ(messages()[0], "Some Parameters were not sent to LightController, since their values could not be read "
                             "from it :||" + leftOut.join(", ") +
                                 "||Retrieve them again, enter them or load a Parameter File to send them.");
    EXPECT_TRUE(frmMain().changedFlag()) << "the read-back could not confirm what the dialog shows";
}

TEST_F(UnreadDevice, ARetrieveThatSucceedsTakesTheMarksOffAndTheNextSendWritesEverything)
{
    makeUnreadable();
    display();
    ASSERT_FALSE(marked().isEmpty());

    makeReadable();
    setDeviceRaw("InvertedOutput", QByteArray("\x02", 1)); // no flag value: the check marks it
    hooks().ReadParameters();
    EXPECT_EQ(marked(), QStringList{"CheckBox 1"});
    EXPECT_EQ(box(0).text(), "100");

    setDeviceRaw("InvertedOutput", QByteArray("\x00", 1));
    hooks().ReadParameters();
    EXPECT_TRUE(marked().isEmpty());
    dialogs->clear();
    const int64_t from = lastJournalRow();
    hooks().WriteParameters();
    EXPECT_EQ(writtenSince(from).size(), 23 + 1 + 4 * 4 + 4);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}

TEST_F(UnreadDevice, ValuesLoadedFromAParameterFileAreSent)
{
    display();
    const QString file = QDir(programFolder).filePath("light.dat");
    dialogs->answerFile(file);
    frmMain().SaveParameters();

    // The device turns unreadable and a retrieve fails for every CP: nothing would be sent ...
    makeUnreadable();
    hooks().ReadParameters();
    ASSERT_FALSE(marked().isEmpty());
    // ... until the file's values stand in the record.
    dialogs->answerFile(file);
    frmMain().LoadParameters();
    EXPECT_TRUE(marked().isEmpty());
    dialogs->clear();
    const int64_t from = lastJournalRow();
    hooks().WriteParameters();
    EXPECT_EQ(writtenSince(from).size(), 23 + 1 + 4 * 4 + 4);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}
