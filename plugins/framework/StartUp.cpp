/*
 * Builds the table of start-up procedures for the installed program: it takes the set of the
 * revision named in the settings, then lets the program's own non-null entries replace single
 * members.
 */
#include "StartUp.h"

#include "M_PlugIn.h"
#include "PlugInSettings.h"
#include "StartUpRev2.h"

namespace qor::framework {

StartUpProcedures startUpProcedures()
{
    static const StartUpProcedures first{&Main, [] { InitApp(VbFalse, VbTrue); }, &ShowAbout};
    static const StartUpProcedures second{&Main, [] { rev2::InitApp(VbFalse); }, &rev2::ShowAbout};
    const PlugInSettings &settings = plugInSettings();
    // A copy, so the replacements below never reach the shared static sets. A second-revision
    // program that brings only its own ShowAbout gets the framework's Main, rev2::InitApp and that
    // ShowAbout.
    StartUpProcedures chosen = settings.startUp == StartUpRevision::Second ? second : first;
    const StartUpProcedures &own = settings.ownStartUp;
    if (own.Main)
        chosen.Main = own.Main;
    if (own.InitApp)
        chosen.InitApp = own.InitApp;
    if (own.ShowAbout)
        chosen.ShowAbout = own.ShowAbout;
    return chosen;
}

} // namespace qor::framework
