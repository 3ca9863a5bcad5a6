#pragma once
#include "automation/VbBool.h"

#include <QString>
#include <cstdint>

// The start-up and the end of a plug-in session, and the handling of the host's commands.
namespace qor::framework {

struct M_PlugInState;

// The ten library objects, in the order every program creates them; a class that cannot be
// created raises its error, ending the start-up.
void createLibraryObjects(M_PlugInState &s);

// The process entry: creates the ten library objects, configures the error manager, the INI file,
// the parameter-file header and the template import. Started for a host it returns at once; started
// by hand it shows the about window in install mode, writes the LCA registry entry when the user
// asks for it, and ends the session. The InitApp and ShowAbout it runs are those of the program's
// revision (StartUp.h); both revisions share this Main.
void Main();

// Prepares the session state, the splash window (shown when ShowSplash is true) and the about
// window's pictures.
void InitApp(VbBool ProgressBarVisible, VbBool ShowSplash);

// Hands the program's identity to the error manager. Records nothing; failures go to the caller.
void InitErrorManager();

// Fills the about window, shows it modally in FormType (QorAboutFormTypeAbout or ...Install) and
// returns QorAboutResult. Left after a failure it returns QorAboutResultExit: only a completed
// show can ask for the registration.
int32_t ShowAbout(int32_t FormType);

// Handles one command of the host: 13 opens the configuration dialog for the LonMark object named
// by ObjectName (class 28 only), 50 registers the plug-in in the open project, anything else is
// refused. Every outcome but an opened dialog ends the session. Left after a reported failure, it
// hides the splash window, sets gFatalError and ends the session as well.
void ValidateCommand(int32_t &CommandId, int16_t &ClassId, QString &ObjectName);

// Ends the session and releases everything: the splash window is hidden, monitoring stops, the
// session's LNS objects are released and the chain closed, the program's forms are destroyed and
// the library objects released. Every step is tried: a failure is reported to the error manager
// and the next step runs, so that no window, LNS session or library object is left behind.
void EndApp();

} // namespace qor::framework
