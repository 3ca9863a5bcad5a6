#pragma once
#include <memory>

// The one window of a kind in the process, shared by every object that drives it. Each object
// holds it, so the window goes with the last object: a window nobody can reach any more would
// otherwise stay on the screen and keep the process alive.
template <class Window>
std::shared_ptr<Window> sharedWindow()
{
    static std::weak_ptr<Window> current;
    auto window = current.lock();
    if (!window) {
        window = std::make_shared<Window>();
        current = window;
    }
    return window;
}
