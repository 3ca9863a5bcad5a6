#pragma once
#include <cstdint>
#include <functional>

// The session procedure of M_PlugIn that the main dialog's about entry calls (ShowAbout), installed
// by the start-up code; until then the entry does nothing. And how the program ends at once as a
// normal exit (OK of the second-revision dialogs).
namespace qor::framework {

struct SessionLinks {
    // ShowAbout with the about window's form type (0: about, without registration buttons).
    std::function<void(int16_t formType)> showAbout;
    // Ends the program; unset, the event loops end and the program returns with exit code 0.
    std::function<void()> endProgram;
};

SessionLinks &sessionLinks();

// Ends the program as a normal exit (not the error manager's "end"), through the link when set.
void endProgramNormally();

} // namespace qor::framework
