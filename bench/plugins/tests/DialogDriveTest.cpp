// What the cross-process benchmark reads from the programs' device descriptions: every program
// folder's description drives a full row, and a damaged "bench." key is refused with what is wrong
// (the benchmark is run by hand, so a damaged description would otherwise go unnoticed here).
#include "PlugInSessions.h"

#include <gtest/gtest.h>

// Must stand outside the unnamed namespace: GoogleTest finds it by argument-dependent lookup, and
// QString lives in the global one. With it, a failed comparison shows readable text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace bench;
using Keys = QList<QPair<QString, QString>>;

// Builds a description in memory, so no file is read: "device.conf" only supplies the prefix of
// the error messages, and PushButton1 is the block used when live.nv names none.
DialogDrive drive(const Keys &keys, QString *error)
{
    plugintest::DeviceDescription d;
    d.block = QStringLiteral("PushButton1");
    d.bench = keys;
    return readDialogDrive(d, QStringLiteral("device.conf"), error);
}

// Runs on the real program folders, so a new folder with an incomplete description fails here too.
TEST(DialogDriveTest, EveryProgramFolderDescribesWhatItsRowDrives)
{
    outproc_test::app();
    QString error;
    const std::vector<ProgramSamples> programs = findPrograms(QStringLiteral(QOR_PROGRAMS_DIR), {}, &error);
    EXPECT_EQ(error, "");
    EXPECT_GE(programs.size(), 8u);
    for (const ProgramSamples &p : programs) {
        SCOPED_TRACE(p.folder.toStdString());
        EXPECT_EQ(p.problem, "");
        EXPECT_EQ(p.drive.missing(), "");
        EXPECT_GT(p.drive.sendWrites, 0);
        // The remainder wraps the last value round to the first, so that pair must differ as well;
        // a lone value would be compared with itself and fail.
        for (qsizetype i = 0; i < p.drive.live.size(); ++i)
            EXPECT_NE(p.drive.live[i].raw, p.drive.live[(i + 1) % p.drive.live.size()].raw) << "each write must change the NV";
    }
    // The lower-case name must still match its folder, leaving only Nonesuch in the message.
    findPrograms(QStringLiteral(QOR_PROGRAMS_DIR), {QStringLiteral("arvold"), QStringLiteral("Nonesuch")}, &error);
    EXPECT_EQ(error, "no program folder with a demo device: Nonesuch");
}

// Covers the whole syntax in one description: several checks or steps parted by semicolons, and
// live.value given once for each value.
TEST(DialogDriveTest, ChecksStepsAndLiveValuesAreReadAsWritten)
{
    QString error;
    const DialogDrive d = drive({{"filled", "TextBox(0)=Hall 2; lvwLatestCommand.ListItems(2).SubItems(3)=51"},
                                 {"send", "click tbs.3; set TextBox(0)=Lobby; click CommandButton(2)"},
                                 {"send.writes", "6"},
                                 {"live.nv", "PushButton2/nvoSetting2"},
                                 {"live.value", "5 101 0 0 -> TextBox(17)=On"},
                                 {"live.value", "0 0 0 0 -> TextBox(17)=Off"}},
                                &error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(d.filled.size(), 2);
    EXPECT_EQ(d.filled[0].control.name, "TextBox");
    EXPECT_EQ(d.filled[0].control.index, 0);
    EXPECT_EQ(d.filled[0].text, "Hall 2");
    EXPECT_EQ(d.filled[1].control.name, "lvwLatestCommand");
    // -1 stands for a control written without an index, which keeps it apart from index 0.
    EXPECT_EQ(d.filled[1].control.index, -1);
    // The member is everything after the first dot, with its own dots and indices kept.
    EXPECT_EQ(d.filled[1].control.member, "ListItems(2).SubItems(3)");
    ASSERT_EQ(d.send.size(), 3);
    EXPECT_TRUE(d.send[0].click);
    EXPECT_EQ(d.send[0].control.member, "3");
    EXPECT_FALSE(d.send[1].click);
    EXPECT_EQ(d.send[1].text, "Lobby");
    EXPECT_EQ(d.sendWrites, 6);
    EXPECT_EQ(d.liveBlock, "PushButton2");
    EXPECT_EQ(d.liveNv, "nvoSetting2");
    ASSERT_EQ(d.live.size(), 2);
    // The decimal numbers become raw bytes, 101 being 0x65. The length is passed because the zeros
    // would otherwise end the literal early.
    EXPECT_EQ(d.live[0].raw, QByteArray("\x05\x65\x00\x00", 4));

    // No slash in live.nv, so the block falls back to the description's own.
    EXPECT_EQ(drive({{"live.nv", "nvoLevel"}, {"live.value", "1 -> A=1"}, {"live.value", "2 -> A=2"}}, &error).liveBlock, "PushButton1");
    // Absent keys are reported by missing() and not as an error, so a program may drive only part
    // of a row.
    EXPECT_EQ(drive({}, &error).missing(), "bench.filled, bench.send, bench.live.nv");
    EXPECT_EQ(error, "") << "every key is optional";
}

// Each case compares the full message, so rewording one in the reader means changing it here.
TEST(DialogDriveTest, ADamagedKeyIsRefusedWithWhatIsWrong)
{
    // Sound parts to complete the live cases: with the NV and a second value present, the damaged
    // value is the only thing left to refuse. Leaving out one part tests the rule that an NV needs
    // at least two values, and values need an NV.
    const QPair<QString, QString> nv{"live.nv", "nvoLevel"}, one{"live.value", "1 -> A=1"}, two{"live.value", "2 -> A=2"};
    const struct Case {
        Keys keys;
        QString error;
    } cases[] = {
        {{{"colour", "red"}}, "\"bench.colour\": unknown key"},
        {{{"filled", "TextBox(0)"}}, "\"bench.filled\": \"TextBox(0)\" is not <control>=<text>"},
        {{{"filled", "Text Box=1"}}, "\"bench.filled\": \"Text Box\" is not a control (name, name(index), name.member)"},
        {{{"filled", "TextBox(40000)=1"}}, "\"bench.filled\": \"TextBox(40000)\": the index is out of range"},
        {{{"send", "press CommandButton(2)"}}, "\"bench.send\": \"press CommandButton(2)\" is neither \"set <control>=<text>\" nor \"click <control>\""},
        {{{"send", " ; "}}, "\"bench.send\": no step"},
        {{{"send.writes", "many"}}, "\"bench.send.writes\": not a count"},
        {{nv, {"live.value", "256 1 -> A=1"}, two}, "\"bench.live.value\": \"256\" is not a byte (0 to 255)"},
        {{nv, {"live.value", "1 A=1"}, two}, "\"bench.live.value\": not <raw value> -> <checks>"},
        {{nv, {"live.value", " -> A=1"}, two}, "\"bench.live.value\": no value"},
        {{nv, one}, "a live NV needs \"bench.live.nv\" and two or more \"bench.live.value\""},
        {{one, two}, "a live NV needs \"bench.live.nv\" and two or more \"bench.live.value\""},
        {{{"live.nv", "PushButton2/"}}, "\"bench.live.nv\": not <nv> or <block>/<nv>"},
    };
    for (const Case &c : cases) {
        // A fresh string for each case, so no message can carry over from the one before.
        QString error;
        drive(c.keys, &error);
        EXPECT_EQ(error, "device.conf: " + c.error);
    }
}

} // namespace
