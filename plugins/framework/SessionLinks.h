#pragma once
#include <cstdint>
#include <functional>

// The session procedures of M_PlugIn that a program may supply as its own: the process entry (Main)
// and the about window (ShowAbout), which the main dialog's about entry calls. The start-up code
// installs the framework's where the program has none; until then the about entry does nothing.
namespace qor::framework {

struct SessionLinks {
    // The process entry; none: the framework's Main.
    std::function<void()> main;
    // ShowAbout with the about window's form type (0: about, without registration buttons).
    std::function<void(int16_t formType)> showAbout;
};

SessionLinks &sessionLinks();

} // namespace qor::framework
