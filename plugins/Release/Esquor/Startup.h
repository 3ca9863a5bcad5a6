#pragma once
#include <cstdint>

// The light sensor's own start-up, session end and about window; the framework runs everything
// else of the program's life.
namespace esquor {

// The process entry: the ten library objects, the INI file, the parameter-file header, the
// template import and the error manager, configured once. Started for a host it returns; started
// by hand it shows the install window, registers when asked and ends the session.
void Main();

// Ends the session by closing the main dialog, whose unloading does the close-down: a dialog not
// made yet is made (not shown) first, so every session ends the same way.
void EndApp();

// The about window (FormType 0) or the install window (1), filled from the program's texts and
// pictures; returns its result (QorAboutResultRegistry when the Registry button closed it).
int32_t ShowAbout(int32_t FormType);

} // namespace esquor
