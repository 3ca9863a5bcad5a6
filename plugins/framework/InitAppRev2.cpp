// Preparing a session of a second-revision program: the session state, the splash window, the
// about window's pictures.
#include "StartUpRev2.h"

#include "LibraryRef.h"
#include "SessionState.h"
#include "StartUpSteps.h"

#include "Qor_SplScr.h"

namespace qor::framework::rev2 {

void InitApp(VbBool ProgressBarVisible)
{
    traced({QStringLiteral("M_LcaPlugIn"), QStringLiteral("InitApp"), QStringLiteral("[M_LcaPlugIn] Public Sub InitApp()")},
           [&](auto &f) {
               startup::prepareSessionState(f, 1);
               startup::layOutSplash(f, 5, ProgressBarVisible);
               f.step(31, [&] { library(plugIn().gSplScr).QorSplashShow(); });
               startup::setAboutPictures(f, 32);
           });
}

} // namespace qor::framework::rev2
