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
//
// The arrow keys of the second revision start the same repeat: each key-down steps at once and
// restarts the 500 ms delay, the key-up stops it. A key-up can go astray (the focus moved by a
// click, a message box, another window activated), so a key-started repeat also ends when its box
// loses the focus; the mouse's rules (the pressed half, the held button) do not apply to it.
namespace qor::framework {

// Which box a press on an up/down button focuses: its own box once the press steps (a press in
// the dead band moves nothing), its own box before the dead-band test, or none (the focus stays
// where it is).
enum class UpDownFocus { WhenStepping, First, Stays };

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
    void mouseDown(int16_t index, int16_t button, float y, float height, float width,
                   UpDownFocus focus = UpDownFocus::WhenStepping);
    void mouseMove(float x, float y);
    void mouseUp(int16_t button);
    // An arrow key held in text box Index: every key-down steps and (re)starts the delay.
    void keyDown(int16_t index, bool up);
    void keyUp();
    // The box of a key-started repeat lost the focus: the key-up will not reach it.
    void focusLost();
    // The timer's tick.
    void tick();
    // Ends the repeat (the button released out of sight, the dialog unloading).
    void stop();

    bool active() const { return m_active; }
    bool keyStarted() const { return m_active && m_source == Source::Key; }
    bool up() const { return m_up; }
    int32_t ticks() const { return m_ticks; }
    int16_t pressedIndex() const { return m_index; }

private:
    enum class Source { Mouse, Key };
    void start();

    Actions m_act;
    Source m_source = Source::Mouse;
    bool m_active = false;
    bool m_paused = false;
    bool m_up = true;
    int32_t m_ticks = 0;
    int16_t m_index = 0;
    int16_t m_height = 0;
    int16_t m_width = 0;
};

} // namespace qor::framework
