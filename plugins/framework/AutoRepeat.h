#pragma once
#include <cstdint>
#include <functional>

// The up/down buttons' stepping with the mouse and its auto-repeat. A press in the upper half
// steps up, in the lower half down; within 10 twips of the middle nothing happens. A held button
// steps once at once, again after 500 ms, then every 150 ms, and every 50 ms from the fifteenth
// timer tick on. The repeat pauses while the pointer is outside the pressed half and resumes when
// it returns; moves within the half leave the timer running. It runs only while the left button
// is really held: a message box opened by the focus move (the range check of the box left)
// swallows the release, so the button is asked again before the repeat starts and at every tick.
// The dialog stops it when it loses the activation or a modal window opens.
namespace qor::framework {

class AutoRepeat {
public:
    struct Actions {
        std::function<void(int16_t index)> moveFocus;
        std::function<void(int16_t index, bool up)> step;
        std::function<void(int32_t ms)> setInterval;
        std::function<void(bool on)> setTimerEnabled;
        std::function<bool()> leftButtonDown;
    };

    void setActions(Actions actions) { m_act = std::move(actions); }

    // The mouse events of up/down button Index, in twips inside the button; Height and Width are
    // the pressed button's size.
    void mouseDown(int16_t index, int16_t button, float y, float height, float width);
    void mouseMove(float x, float y);
    void mouseUp(int16_t button);
    // The timer's tick.
    void tick();
    // Ends the repeat (the button released out of sight, the dialog unloading).
    void stop();

    bool active() const { return m_active; }
    bool up() const { return m_up; }
    int32_t ticks() const { return m_ticks; }
    int16_t pressedIndex() const { return m_index; }

private:
    Actions m_act;
    bool m_active = false;
    bool m_paused = false;
    bool m_up = true;
    int32_t m_ticks = 0;
    int16_t m_index = 0;
    int16_t m_height = 0;
    int16_t m_width = 0;
};

} // namespace qor::framework
