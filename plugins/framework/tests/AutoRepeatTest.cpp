#include "AutoRepeat.h"

#include <gtest/gtest.h>
#include <vector>

namespace fwtest {
namespace {

using qor::framework::AutoRepeat;

// An up/down button 240 x 390 twips held by a simulated user on a simulated timer: time moves in
// milliseconds, the timer fires `interval` after it was (re)started or last fired.
class Held : public ::testing::Test {
protected:
    static constexpr float kHeight = 390, kWidth = 240, kMiddle = kHeight / 2;

    void SetUp() override
    {
        repeat.setActions({
            [this](int16_t index) { focusMoves.push_back(index); },
            [this](int16_t, bool up) { steps.push_back({now, up}); },
            [this](int32_t ms) { interval = ms; },
            [this](bool on) {
                if (on && !enabled)
                    due = now + interval;
                enabled = on;
            },
            [this] { return buttonDown; },
        });
    }

    void press(float y) { repeat.mouseDown(0, 1, y, kHeight, kWidth); }
    void runUntil(int64_t t)
    {
        while (enabled && due <= t) {
            now = due;
            repeat.tick();
            due = now + interval;
        }
        now = t;
    }
    std::vector<int64_t> stepTimes() const
    {
        std::vector<int64_t> out;
        for (const auto &s : steps)
            out.push_back(s.first);
        return out;
    }

    AutoRepeat repeat;
    std::vector<std::pair<int64_t, bool>> steps;
    std::vector<int16_t> focusMoves;
    int64_t now = 0, due = 0;
    int32_t interval = 0;
    bool enabled = false;
    bool buttonDown = true;
};

TEST_F(Held, StepsAtOnceThenAfter500ThenEvery150AndEvery50FromTheFifteenthTick)
{
    press(10);
    runUntil(500 + 14 * 150 + 3 * 50);
    std::vector<int64_t> expected{0, 500}; // the press, tick 1
    for (int i = 1; i <= 14; ++i)           // ticks 2 to 15
        expected.push_back(500 + i * 150);
    for (int i = 1; i <= 3; ++i)            // from tick 16 on
        expected.push_back(500 + 14 * 150 + i * 50);
    EXPECT_EQ(stepTimes(), expected);
    EXPECT_TRUE(steps.front().second);
    EXPECT_EQ(focusMoves, std::vector<int16_t>{0});
}

TEST_F(Held, TheHalvesAndTheDeadBand)
{
    struct Case {
        float y;
        int steps;
        bool up;
    };
    const Case cases[] = {{kMiddle - 11, 1, true}, {kMiddle - 10, 0, true}, {kMiddle + 10, 0, true},
                          {kMiddle + 11, 1, false}};
    for (const Case &c : cases) {
        steps.clear();
        press(c.y);
        ASSERT_EQ(int(steps.size()), c.steps) << c.y;
        if (c.steps) {
            EXPECT_EQ(steps[0].second, c.up) << c.y;
        }
        repeat.mouseUp(1);
    }
    steps.clear();
    repeat.mouseDown(0, 2, 10, kHeight, kWidth);
    EXPECT_TRUE(steps.empty()) << "only the left button steps";
}

TEST_F(Held, DraggingIntoTheOtherHalfPausesAndTheCountRestartsOnReturn)
{
    press(10);
    runUntil(500 + 20 * 150); // well into the fast phase
    const size_t before = steps.size();
    repeat.mouseMove(100, kMiddle + 16); // more than 15 twips below the middle
    EXPECT_EQ(repeat.ticks(), 0);
    runUntil(now + 1000);
    EXPECT_EQ(steps.size(), before) << "paused";

    repeat.mouseMove(100, kMiddle + 15); // back inside the pressed half
    const int64_t back = now;
    runUntil(back + interval + 150 + 150);
    ASSERT_EQ(steps.size(), before + 3);
    EXPECT_EQ(steps[before + 1].first - steps[before].first, 150) << "the first tick after the pause slows down again";

    repeat.mouseUp(1);
    runUntil(now + 1000);
    EXPECT_EQ(steps.size(), before + 3);
    EXPECT_FALSE(enabled);
}

TEST_F(Held, NoRepeatWhenTheButtonWasReleasedMeanwhile)
{
    // The focus move opened a message box, which swallowed the release.
    buttonDown = false;
    press(10);
    EXPECT_EQ(steps.size(), 1u) << "the press itself still steps once";
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(repeat.active());

    buttonDown = true;
    press(10);
    runUntil(600);
    buttonDown = false; // released where the button does not see it
    runUntil(2000);
    EXPECT_EQ(steps.size(), 3u) << "the next tick notices the release and stops";
    EXPECT_FALSE(repeat.active());
}

} // namespace
} // namespace fwtest
