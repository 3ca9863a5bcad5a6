// Preparing a session: the session state, the splash window as the start-up shows it, the about
// window's pictures, and the error manager's view of the program.
#include "M_PlugIn.h"

#include "LibraryRef.h"
#include "M_Resources.h"
#include "PlugInSettings.h"
#include "SessionState.h"
#include "StartUpSteps.h"

#include "automation/ErrorFrame.h"
#include "runtime/App.h"

#include "Qor_ErrMng.h"
#include "Qor_FilUtl.h"
#include "Qor_SplScr.h"

namespace qor::framework {

// The step numbers run on through the helpers: prepareSessionState starts at 1 and the next step
// here is 5, layOutSplash starts at 6 and the next is 32. A step added in between shifts every
// number after it.
void InitApp(VbBool ProgressBarVisible, VbBool ShowSplash)
{
    traced({QStringLiteral("M_LcaPlugIn"), QStringLiteral("InitApp"), QStringLiteral("[M_LcaPlugIn] Public Sub InitApp()")},
           [&](auto &f) {
               M_PlugInState &s = plugIn();
               startup::prepareSessionState(f, 1);
               f.step(5, [&] { library(s.gSplScr).QorSplashBackColor(plugInSettings().splash.backColor); });
               startup::layOutSplash(f, 6, ProgressBarVisible);
               // Comes after the colour and layout steps, so the window appears with its look
               // already set. Without ShowSplash the step still runs but shows nothing.
               f.step(32, [&] {
                   if (ShowSplash.isTrue())
                       library(s.gSplScr).QorSplashShow();
               });
               startup::setAboutPictures(f, 33);
           });
}

// Has no error frame of its own, unlike InitApp: a failure goes straight to the caller, and the
// settings after the failing one are not made.
void InitErrorManager()
{
    M_PlugInState &s = plugIn();
    Qor_ErrMng &errMng = library(s.gErrMng);
    QString folder = App::path();
    errMng.letQorErrLogFile(s.gLogFileName);
    errMng.letQorErrAppPath(library(s.gFilUtl).QorNormalizePath(folder));
    errMng.letQorErrAppMajor(App::majorVersion());
    errMng.letQorErrAppMinor(App::minorVersion());
    errMng.letQorErrAppRevision(App::revision());
    errMng.letQorErrLanguage(1000);
    errMng.letQorSaveErrLogFile(VbTrue);
    errMng.letQorErrProductName(plugInSettings().productName);
    errMng.letQorErrToolTips(VbTrue);
    errMng.letQorErrSupportHeader(gLoadResString(1700));
}

} // namespace qor::framework
