// What the benchmarks read from a program's phase log: the CP walk is the time inside FetchCPs and
// ReadSettings of the dialog's first fill, whatever other steps run between them.
#include "PhaseMarks.h"
#include "PlugInSessions.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace bench;

PhaseMarks read(const QByteArray &log)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("phases.log"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(log);
    f.close();
    return PhaseMarks::read(path);
}

TEST(PhaseMarksTest, TheWalkIsTheTimeInsideItsProceduresBeforeTheDialogIsShown)
{
    // FetchCPs 1000-1400, other steps, ReadSettings 2000-2600 with a nested span of itself
    // (written first, as it ends first; counted once), the dialog shown at 3000, a read-back
    // after a Send at 5000 (not the fill), and a span of another procedure (not the walk).
    const PhaseMarks m = read("900 call SendCommand\n"
                              "1000 span FetchCPs 1400\n"
                              "1500 span Other 1900\n"
                              "2100 span ReadSettings 2200\n"
                              "2000 span ReadSettings 2600\n"
                              "2700 cp-walk 4 300\n"
                              "3000 show frmMain\n"
                              "5000 span ReadSettings 5800\n");
    const auto walk = m.walkBefore(*m.at(QStringLiteral("show frmMain")));
    ASSERT_TRUE(walk.has_value());
    EXPECT_EQ(walk->begin, 1000);
    EXPECT_EQ(walk->end, 2600);
    EXPECT_DOUBLE_EQ(walk->insideMs, 1000 / 1e6);
    EXPECT_EQ(m.walkCps, 4);
    EXPECT_EQ(m.walkInsideLns, 300);
    EXPECT_EQ(m.at(QStringLiteral("call SendCommand")), 900);

    EXPECT_FALSE(m.walkBefore(999).has_value()) << "no walk ended before the first FetchCPs";
}

// A real program started as a host starts it marks its own walk: Fennick adds its pages and binds
// its NVs between FetchCPs and ReadSettings, and those steps are not the walk's.
TEST(PhaseMarksTest, AProgramMarksItsWalkApartFromTheStepsBetween)
{
    outproc_test::app();
    QString error;
    const std::vector<ProgramSamples> programs = findPrograms(QStringLiteral(QOR_PROGRAMS_DIR), {QStringLiteral("Fennick")}, &error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(programs.size(), 1u);
    ASSERT_EQ(programs[0].problem, "");
    plugintest::PlugInProcess session(programs[0].device);
    ASSERT_EQ(session.createDemoNetwork({programs[0].device}), "");
    const AloneRun run = aloneRun(session);

    const auto shown = run.marks.at(QStringLiteral("show frmMain"));
    ASSERT_TRUE(shown.has_value());
    const auto walk = run.marks.walkBefore(*shown);
    ASSERT_TRUE(walk.has_value()) << "no FetchCPs or ReadSettings marked before the dialog showed";
    EXPECT_EQ(run.marks.walkCps, 2);
    EXPECT_GT(walk->insideMs, 0);
    EXPECT_GT(double(walk->end - walk->begin) / 1e6, walk->insideMs) << "the steps between were counted as walk";
    EXPECT_GE(walk->insideMs * 1e6, double(run.marks.walkInsideLns)) << "the CP accesses lie inside the two procedures";
}

} // namespace
