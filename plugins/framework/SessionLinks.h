#pragma once
#include <cstdint>
#include <functional>

// The session procedure of M_PlugIn that the main dialog's about entry calls (ShowAbout), installed
// by the start-up code; until then the entry does nothing.
namespace qor::framework {

struct SessionLinks {
    // ShowAbout with the about window's form type (0: about, without registration buttons).
    std::function<void(int16_t formType)> showAbout;
};

SessionLinks &sessionLinks();

} // namespace qor::framework
