/*
 * Turns a press or a held arrow key into one immediate step and then into timed repeats, reaching
 * the dialog only through the callbacks in m_act. mouseDown and keyDown record the state and go
 * through start(); tick() makes the later steps, and mouseMove suspends or resumes the timer. The
 * callbacks must be set before the first event, because they are called without a test everywhere
 * except in stop().
 */
#include "AutoRepeat.h"

#include <cmath>

namespace qor::framework {

namespace {
constexpr int16_t kLeftButton = 1;
constexpr float kDeadBand = 10;
constexpr float kOutsideTolerance = 30;
constexpr float kInsideTolerance = 15;
} // namespace

void AutoRepeat::mouseDown(int16_t index, int16_t button, float y, float height, float width, UpDownFocus focus)
{
    if (button != kLeftButton)
        return;
    if (focus == UpDownFocus::First)
        m_act.moveFocus(index);
    m_ticks = 0;
    m_index = index;
    m_height = int16_t(std::lround(height));
    m_width = int16_t(std::lround(width));
    // Uses the rounded height: for 400 the middle is 200, so y below 190 steps up, above 210 steps
    // down, and 190 to 210 returns without a step.
    const float middle = m_height / 2.0f;
    if (y < middle - kDeadBand)
        m_up = true;
    else if (y > middle + kDeadBand)
        m_up = false;
    else
        return;
    m_source = Source::Mouse;
    m_active = true;
    m_paused = false;
    // m_source is already Mouse here, so a focusLost() arriving during this move finds
    // keyStarted() false and does not end the new press.
    if (focus == UpDownFocus::WhenStepping)
        m_act.moveFocus(index);
    start();
}

void AutoRepeat::keyDown(int16_t index, bool up)
{
    m_source = Source::Key;
    m_ticks = 0;
    m_index = index;
    m_up = up;
    m_active = true;
    m_paused = false;
    start();
}

void AutoRepeat::start()
{
    m_act.step(m_index, m_up);
    if (!m_active)
        return; // released or stopped while the step ran
    if (m_source == Source::Mouse && !m_act.leftButtonDown()) {
        m_active = false;
        return;
    }
    m_act.setInterval(500);
    m_act.setTimerEnabled(true);
}

void AutoRepeat::keyUp() { stop(); }

void AutoRepeat::focusLost()
{
    if (keyStarted())
        stop();
}

void AutoRepeat::tick()
{
    if (!m_active || (m_source == Source::Mouse && !m_act.leftButtonDown())) {
        stop();
        return;
    }
    // The first tick comes 500 ms after the press and the fifteenth 14 * 150 ms later, at about
    // 2600 ms. The interval is set at these two ticks only.
    ++m_ticks;
    if (m_ticks == 1)
        m_act.setInterval(150);
    else if (m_ticks == 15)
        m_act.setInterval(50);
    m_act.step(m_index, m_up);
}

void AutoRepeat::mouseMove(float x, float y)
{
    // The pressed half is known only after a press.
    if (!m_active || m_source != Source::Mouse)
        return;
    const float middle = m_height / 2.0f;
    // The two vertical ranges overlap around the middle: with a height of 400 the upper half
    // accepts y from -30 to 215, the lower half from 170 to 415.
    const bool insideX = x >= -kOutsideTolerance && x <= m_width + kInsideTolerance;
    const bool insideY = m_up ? (y >= -kOutsideTolerance && y <= middle + kInsideTolerance)
                              : (y >= middle - kOutsideTolerance && y <= m_height + kInsideTolerance);
    // Only a change between inside and outside touches the timer: a move inside the pressed half
    // leaves the running countdown alone.
    if (insideX && insideY) {
        if (m_paused) {
            m_paused = false;
            m_act.setTimerEnabled(true);
        }
    } else if (!m_paused) {
        m_paused = true;
        m_act.setTimerEnabled(false);
        // Counting starts over, so the next tick after the pointer returns is number 1 and sets
        // 150 ms again, even if the repeat had reached 50 ms.
        m_ticks = 0;
    }
}

void AutoRepeat::mouseUp(int16_t button)
{
    if (button == kLeftButton)
        stop();
}

void AutoRepeat::stop()
{
    m_active = false;
    // The test lets stop() run before setActions() has supplied the callbacks; calling an empty
    // std::function would throw.
    if (m_act.setTimerEnabled)
        m_act.setTimerEnabled(false);
}

} // namespace qor::framework
