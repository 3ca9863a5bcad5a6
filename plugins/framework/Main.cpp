// The process entry of every plug-in program.
#include "M_PlugIn.h"

#include "LibraryRef.h"
#include "PlugInSettings.h"
#include "Registration.h"
#include "SessionState.h"
#include "StartUp.h"

#include "automation/ClassRegistry.h"
#include "automation/ErrorFrame.h"
#include "runtime/App.h"

#include "InstallErrorHandler.h"
#include "Qor_AbtWin.h"
#include "Qor_ErrMng.h"
#include "Qor_FilUtl.h"
#include "Qor_IniFil.h"
#include "Qor_KbdUtl.h"
#include "Qor_LcaDvt.h"
#include "Qor_LcaReg.h"
#include "Qor_SplScr.h"
#include "Qor_StrUtl.h"
#include "Qor_WinUtl.h"

namespace qor::framework {

// Each object is stored as soon as it is created, so when one raises, those before it are already
// set and those after it keep their former value.
void createLibraryObjects(M_PlugInState &s)
{
    s.gSplScr = createObject<Qor_SplScr>(QStringLiteral("Qor_SplashScreen.Qor_SplScr"));
    s.gAbtWin = createObject<Qor_AbtWin>(QStringLiteral("Qor_AboutWindow.Qor_AbtWin"));
    s.gErrMng = createObject<Qor_ErrMng>(QStringLiteral("Qor_ErrorManager.Qor_ErrMng"));
    s.gFilUtl = createObject<Qor_FilUtl>(QStringLiteral("Qor_FileUtility.Qor_FilUtl"));
    s.gKbdUtl = createObject<Qor_KbdUtl>(QStringLiteral("Qor_KeyboardUtility.Qor_KbdUtl"));
    s.gLcaReg = createObject<Qor_LcaReg>(QStringLiteral("Qor_LcaRegistry.Qor_LcaReg"));
    s.gLcaDvt = createObject<Qor_LcaDvt>(QStringLiteral("Qor_LcaDevTemp.Qor_LcaDvt"));
    s.gStrUtl = createObject<Qor_StrUtl>(QStringLiteral("Qor_StringUtility.Qor_StrUtl"));
    s.gIniFil = createObject<Qor_IniFil>(QStringLiteral("Qor_IniFile.Qor_IniFil"));
    s.gWinUtl = createObject<Qor_WinUtl>(QStringLiteral("Qor_WindowsUtility.Qor_WinUtl"));
}

void Main()
{
    M_PlugInState &s = plugIn();
    const PlugInSettings &settings = plugInSettings();
    // Comes first because the steps below work through these objects. It runs outside the traced
    // block, so a failure here goes to Main's caller.
    createLibraryObjects(s);
    s.gLogFileName = settings.programName + QStringLiteral(".LOG");
    InitErrorManager();
    // Needs gErrMng created and set up by the two calls above, and precedes the traced block so
    // that failures in its steps find a handler.
    installAsErrorHandler(s.gErrMng);
    // Every start mode but Automation counts as by hand. The answer is used twice: to leave after
    // step 7, and to end the session at the bottom.
    const bool byHand = App::startMode() != StartMode::Automation;
    traced({QStringLiteral("M_PlugIn"), QStringLiteral("Main"), QStringLiteral("[M_PlugIn] Public Sub Main()")}, [&](auto &f) {
        f.step(5, [&] {
            QString folder = App::path();
            // The title is joined directly to the folder, so the normalized path has to end in a
            // separator.
            library(s.gIniFil).setIniFilename(library(s.gFilUtl).QorNormalizePath(folder) + App::title() + QStringLiteral(".ini"));
        });
        f.step(6, [&] { s.gParamFileHeader = {settings.headerName, QStringLiteral("1.0")}; });
        f.step(7, [&] { library(s.gLcaDvt).LcaDevTempLanguage(1000); });
        // Started for a host: the program now waits for it to create Application.
        if (!byHand)
            f.leave();
        // Reached only when started by hand. An offset of 0 makes text numbers count as they
        // stand: 1517 loads entry 1517.
        f.step(9, [&] {
            s.gToolTips = VbTrue;
            s.gLanguageOffset = 0;
        });
        f.step(10, [&] { startUpProcedures().InitApp(); });
        // Hidden before step 12, since the about window is modal and would otherwise open with the
        // splash still up.
        f.step(11, [&] { library(s.gSplScr).QorSplashHide(); });
        // Starts as Exit so that a failed ShowAbout cannot lead to Register in step 13.
        int32_t result = QorAboutResultExit;
        f.step(12, [&] { result = startUpProcedures().ShowAbout(QorAboutFormTypeInstall); });
        f.step(13, [&] {
            if (result == QorAboutResultRegistry)
                Register();
        });
    });
    // Started by hand the session ends here, also when Main was left after a failure: nothing of
    // it may keep the process alive.
    if (byHand && !s.lifecycle.ended)
        ignoring([&](auto &f) { f.step([&] { EndApp(); }); });
}

} // namespace qor::framework
