#pragma once
#include "automation/ErrorFrame.h"
#include "automation/VbBool.h"

#include <QString>
#include <cstdint>

// The statements that both revisions of InitApp and ShowAbout run, each under the error handling
// of the procedure that runs it. Statements are numbered from `line` on, one number each.
namespace qor::framework::startup {

// Starts decoding the splash picture on another core, for a program that a host will connect to:
// the splash is shown when it does.
void prefetchSplashPicture();

// gManufacturerName, gVersion, gMainWindowAllowed, gDeviceFound and gObjectServer.
void prepareSessionState(Frame<void> &f, int32_t line);

// The splash window's texts, picture, progress bar, fonts and status line, in this order (26
// statements); the window itself is not shown.
void layOutSplash(Frame<void> &f, int32_t line, VbBool ProgressBarVisible);

// The about window's company logo and product picture.
void setAboutPictures(Frame<void> &f, int32_t line);

// The about window filled (28 statements, the caption from `caption`), shown modally in FormType;
// the result is QorAboutResult of a show that completed, QorAboutResultExit otherwise: a window
// that was never shown must not read as the registration request.
void fillAndShowAbout(Frame<int32_t> &f, int32_t FormType, QString (*caption)());

} // namespace qor::framework::startup
