#pragma once
#include <functional>

// The session procedures of M_PlugIn that the main dialog calls: EndApp when the dialog unloads,
// ShowAbout for the about entry of its menu. The start-up code installs them; until then the
// dialog's calls do nothing.
namespace qor::framework {

struct SessionLinks {
    std::function<void()> endApp;
    // ShowAbout with the about window's form type (0: about, without registration buttons).
    std::function<void(int16_t formType)> showAbout;
};

SessionLinks &sessionLinks();

} // namespace qor::framework
