// The splash layout's arithmetic, in twips.
#include "SplashLayout.h"
#include "RaisedError.h"
#include "RepaintRule.h"

#include "runtime/Clock.h"

#include <gtest/gtest.h>

using namespace iskel;

namespace {
// A column of five 8.25 pt lines (210 twips high) of the given widths, at a stale place.
Column column(std::array<float, kColumnLines> widths)
{
    Column lines;
    // The place 11, 22 is no result of any layout here, so a line that was not moved is easy to
    // tell.
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i] = ColumnLine{11, 22, widths[i], 210, false};
    return lines;
}
// The frame size the window has by design, before a picture is set.
const Size kDesignFrame{6015, 2535};
} // namespace

TEST(SplashLayout, WindowKeepsTheSameMarginOnEverySide)
{
    struct Case { float margin; Size frame; Size window; };
    // The margin counts twice: 6015 + 2 * 45 = 6105 and 2535 + 2 * 100 = 2735. A margin of 0
    // leaves the frame's size.
    for (const Case &c : {Case{45, kDesignFrame, {6105, 2625}}, Case{0, {9600, 7200}, {9600, 7200}},
                          Case{100, kDesignFrame, {6215, 2735}}}) {
        Size w = windowSize(c.margin, c.margin, c.frame);
        EXPECT_FLOAT_EQ(w.width, c.window.width) << c.margin;
        EXPECT_FLOAT_EQ(w.height, c.window.height) << c.margin;
    }
}

TEST(SplashLayout, UnpinnedBarStandsAboveTheBottomEdge)
{
    // 2535 - 225 - 135 = 2175.
    EXPECT_FLOAT_EQ(barTop(2535, 225), 2175);
    EXPECT_FLOAT_EQ(barTop(7200, 225), 7200 - 225 - 135);
}

TEST(SplashLayout, ColumnEndsInsideTheRightEdgeAndStacksUpwards)
{
    // The widest line, 2000.4, counts as 2000 after rounding, and the line of width 0 is placed
    // like the others.
    Column lines = column({1000, 2000.4f, 500, 0, 1500});
    arrangeColumn(lines, kDesignFrame);
    // This is 3880: only the widest line reaches the right-hand inset, and the narrower ones end
    // before it.
    const float left = 6015 - 2000 - 135;
    for (const ColumnLine &line : lines)
        EXPECT_FLOAT_EQ(line.left, left);
    // The 210 here is the line's height, which happens to equal the step between lines used
    // further up.
    EXPECT_FLOAT_EQ(lines[4].top, 2535 - 210 - 135); // 2190
    EXPECT_FLOAT_EQ(lines[3].top, 1980);
    EXPECT_FLOAT_EQ(lines[2].top, 1770);
    EXPECT_FLOAT_EQ(lines[1].top, 1350); // one empty line between company and License1
    EXPECT_FLOAT_EQ(lines[0].top, 1140);
}

TEST(SplashLayout, PinnedLicense3KeepsItsPlaceAndTheLinesAboveStackFromIt)
{
    Column lines = column({1000, 1200, 800, 900, 5000});
    lines[4] = ColumnLine{3790, 4880, 5000, 210, true};
    arrangeColumn(lines, {9600, 7200});
    EXPECT_FLOAT_EQ(lines[4].left, 3790);
    EXPECT_FLOAT_EQ(lines[4].top, 4880);
    EXPECT_FLOAT_EQ(lines[3].top, 4670);
    EXPECT_FLOAT_EQ(lines[2].top, 4460);
    // 4460 - 420: the wider gap applies above License1 even when the stack starts from a pinned
    // line.
    EXPECT_FLOAT_EQ(lines[1].top, 4040);
    EXPECT_FLOAT_EQ(lines[0].top, 3830);
    // The pinned line's 5000 twips do not count for the column.
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(lines[size_t(i)].left, 9600 - 1200 - 135) << i;
}

TEST(SplashLayout, AllLinesPinnedMovesNothing)
{
    Column lines = column({1000, 1200, 800, 900, 5000});
    for (ColumnLine &line : lines)
        line.pinned = true;
    // Kept for comparison, because the column is arranged in place.
    const Column before = lines;
    // Without an unpinned line there is no widest one, so the width is 0 and cannot overflow.
    EXPECT_EQ(columnWidth(lines), 0);
    arrangeColumn(lines, kDesignFrame);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_FLOAT_EQ(lines[i].left, before[i].left);
        EXPECT_FLOAT_EQ(lines[i].top, before[i].top);
    }
}

TEST(SplashLayout, ColumnWidthRoundsHalfToEvenAndOverflowsPast16Bits)
{
    // Both halves are exact in single precision, so each is a true tie: 1000.5 goes down to 1000
    // and 1001.5 up to 1002.
    EXPECT_EQ(columnWidth(column({1000.5f, 0, 0, 0, 0})), 1000);
    EXPECT_EQ(columnWidth(column({1001.5f, 0, 0, 0, 0})), 1002);
    // Past 32767, the highest 16-bit value.
    Column wide = column({40000, 0, 0, 0, 0});
    EXPECT_EQ(raisedError([&] { arrangeColumn(wide, kDesignFrame); }), qor::ErrNo::Overflow);
    // A layout that had begun would have moved this line from 22 to 2535 - 210 - 135 = 2190.
    EXPECT_FLOAT_EQ(wide[4].top, 22) << "nothing moves when the width overflows";
}

TEST(SplashRepaintRule, FirstWriteRepaintsThenAtMostOncePerSecond)
{
    // Time moves only by the advances below, so the one-second limit is tested exactly and without
    // waiting.
    qor::rt::ScopedManualClock clock(5000);
    RepaintRule rule;
    ASSERT_TRUE(rule.due());
    // Starts the interval at 5000. The later questions do not restart it, so they are asked at
    // 5999, 6000 and 6001.
    rule.done();
    clock.advance(999);
    EXPECT_FALSE(rule.due());
    clock.advance(1);
    EXPECT_FALSE(rule.due()) << "exactly one second is not more than one second";
    clock.advance(1);
    EXPECT_TRUE(rule.due());
}
