#pragma once
#include <array>

namespace qor::framework {

class frmMain_Form;

// Where a dialog puts the shell's controls below its pages: the four command buttons on one row,
// the progress bar, and (where `lineWidth` is not 0) the two separator lines above the status bar,
// a shadow line and a highlight line 15 twips below it, named Line<n> with `lineNumbers`.
struct ShellPlaces {
    std::array<float, 4> buttonLefts;
    float buttonTop, buttonWidth;
    float progressLeft, progressTop, progressWidth;
    float lineTop = 0, lineWidth = 0;
    std::array<int, 2> lineNumbers = {1, 2};
};
void placeShellControls(frmMain_Form &form, const ShellPlaces &places);

} // namespace qor::framework
