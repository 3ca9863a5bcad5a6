/*
 * Runs the start-up statements shared by both revisions, each as a numbered step of the caller's
 * error frame. Session values are stored in the state that plugIn() returns, and the splash and
 * about windows are reached through the same state, so both window objects must be there before
 * they are filled. Pictures and texts come from the program's resources by number, while the
 * splash layout comes from its settings. The step numbers identify the statements in error
 * handling, so adding, removing or reordering a step renumbers those after it.
 */
#include "StartUpSteps.h"

#include "LibraryRef.h"
#include "M_Resources.h"
#include "PlugInSettings.h"
#include "SessionState.h"
#include "frmLNS.h"

#include "forms/Picture.h"
#include "runtime/App.h"
#include "system/Resources.h"

#include "Qor_AbtWin.h"
#include "Qor_SplScr.h"

namespace qor::framework::startup {

namespace {
// Shared by the prefetch and the splash layout, so that the picture decoded early is the one shown
// later.
constexpr int16_t kSplashPicture = 102;

// Icon 90 from the program's resource root. Without such an icon the about window gets an empty
// Picture object, not a null reference.
forms::PictureRef programIcon()
{
    const QImage icon = sys::ResourceSet(plugInSettings().resourceRoot).icon(90);
    return icon.isNull() ? std::make_shared<forms::Picture>() : forms::pictureFromImage(icon);
}
} // namespace

void prefetchSplashPicture() { prefetchResPicture(kSplashPicture); }

void prepareSessionState(Frame<void> &f, int32_t line)
{
    M_PlugInState &s = plugIn();
    f.step(line, [&] { s.gManufacturerName = gLoadResString(1802); });
    // The parts are joined as plain numbers without padding: major 2 and minor 5 give "2.5", major
    // 2 and minor 50 give "2.50".
    f.step(line + 1, [&] { s.gVersion = QStringLiteral("%1.%2").arg(App::majorVersion()).arg(App::minorVersion()); });
    // Two assignments under one number, line + 2. The device counts as not found until other code
    // sets the flag.
    f.step(line + 2, [&] {
        s.gMainWindowAllowed = VbTrue;
        s.gDeviceFound = VbFalse;
    });
    f.step(line + 3, [&] { s.gObjectServer = frmLNS().lns(); });
}

void layOutSplash(Frame<void> &f, int32_t line, VbBool ProgressBarVisible)
{
    // The settings supply positions, sizes and colours; the texts are emptied here and left for
    // later code to fill.
    const SplashLayout &l = plugInSettings().splash;
    // `line` is this function's own copy and goes up by one per call, so the order of the calls
    // below is the numbering: from 5 on they take 5 to 30. The window is looked up inside the
    // step, so a failed lookup is handled under that statement's number too.
    auto splash = [&](auto &&set) { f.step(line++, [&] { set(library(plugIn().gSplScr)); }); };
    splash([&](Qor_SplScr &w) { w.QorSplashCompanyText(QString()); });
    splash([&](Qor_SplScr &w) { w.QorSplashCopyrightText(QString()); });
    splash([&](Qor_SplScr &w) { w.QorSplashLicense1Text(QString()); });
    splash([&](Qor_SplScr &w) { w.QorSplashLicense2Text(QString()); });
    splash([&](Qor_SplScr &w) { w.QorSplashLicense3Text(QString()); });
    splash([&](Qor_SplScr &w) { w.QorSplashProductText(QString()); });
    splash([&](Qor_SplScr &w) {
        // Painted as soon as a host connects: decoded meanwhile on another core (already under
        // way for a picture started with the program).
        forms::PictureRef picture = gLoadResPicture(kSplashPicture);
        picture->decodeInBackground();
        w.QorSplashPicture(picture);
    });
    splash([&](Qor_SplScr &w) { w.QorSplashProgressBarVisible(ProgressBarVisible); });
    splash([&](Qor_SplScr &w) { w.QorSplashVersionColor(l.versionColor); });
    splash([&](Qor_SplScr &w) { w.QorSplashVersionText(QString()); });
    splash([&](Qor_SplScr &w) { w.QorSplashProgressBarLeftPos(l.progressBarLeft); });
    splash([&](Qor_SplScr &w) { w.QorSplashProgressBarTopPos(l.progressBarTop); });
    splash([&](Qor_SplScr &w) { w.QorSplashProgressBarWidth(l.progressBarWidth); });
    splash([&](Qor_SplScr &w) { w.QorSplashProgressBarHeight(l.progressBarHeight); });
    splash([&](Qor_SplScr &w) { w.QorSplashProgressBarBackColor(l.progressBarBackColor); });
    splash([&](Qor_SplScr &w) { w.QorSplashProgressBarBarColor(l.progressBarBarColor); });
    splash([&](Qor_SplScr &w) { w.QorSplashProgressBarMin(l.progressBarMin); });
    splash([&](Qor_SplScr &w) { w.QorSplashProgressBarMax(l.progressBarMax); });
    splash([&](Qor_SplScr &w) { w.QorSplashProgressBarValue(l.progressBarValue); });
    // The font is a separate object reached from the window, and its size is set through a
    // property by name.
    splash([&](Qor_SplScr &w) { library(w.QorSplashProductFont()).put(QStringLiteral("Size"), Variant(l.productFontSize)); });
    // Empties the same text as the fifth statement did. It holds a number of its own, so dropping
    // it would shift the five statements that follow.
    splash([&](Qor_SplScr &w) { w.QorSplashLicense3Text(QString()); });
    splash([&](Qor_SplScr &w) { w.QorSplashBorderWidth(l.borderWidth); });
    splash([&](Qor_SplScr &w) { w.QorSplashLicense3Left(l.license3Left); });
    splash([&](Qor_SplScr &w) { w.QorSplashLicense3Top(l.license3Top); });
    splash([&](Qor_SplScr &w) { w.QorSplashLicense3Color(l.license3Color); });
    splash([&](Qor_SplScr &w) {
        // The same font object again: the setter hands it on to the other text lines.
        ObjectRef font = w.QorSplashLabelFont();
        library(font).put(QStringLiteral("Bold"), Variant(VbBool::fromBool(l.labelFontBold)));
        w.QorSplashLabelFont(font);
    });
}

// Takes the numbers line and line + 1. fillAndShowAbout sets the same two pictures again before
// each show.
void setAboutPictures(Frame<void> &f, int32_t line)
{
    f.step(line, [&] { library(plugIn().gAbtWin).QorAboutCompanyLogo(gLoadResPicture(100)); });
    f.step(line + 1, [&] { library(plugIn().gAbtWin).QorAboutProductPicture(gLoadResPicture(101)); });
}

// The statements have fixed numbers 1 to 28, so this must be the whole numbered body of the
// caller's frame. `caption` is a plain function pointer: callers can pass a lambda only if it
// captures nothing.
void fillAndShowAbout(Frame<int32_t> &f, int32_t FormType, QString (*caption)())
{
    // Set before the first step, so that a frame left early at any statement still returns the
    // exit result.
    f.result = QorAboutResultExit;
    bool shown = false;
    auto about = [&](int32_t line, auto &&set) { f.step(line, [&] { set(library(plugIn().gAbtWin)); }); };
    about(1, [](Qor_AbtWin &w) { w.QorAboutIcon(programIcon()); });
    about(2, [](Qor_AbtWin &w) { w.QorAboutCompanyLogo(gLoadResPicture(100)); });
    about(3, [](Qor_AbtWin &w) { w.QorAboutProductPicture(gLoadResPicture(101)); });
    // The caption is fetched inside the step, so a failure to load it is handled as a failure of
    // statement 4.
    about(4, [&](Qor_AbtWin &w) { w.QorAboutCaption(caption()); });
    about(5, [](Qor_AbtWin &w) { w.QorAboutCenter(VbTrue); });
    about(6, [](Qor_AbtWin &w) { w.QorAboutCompanyName(gLoadResString(1810)); });
    about(7, [](Qor_AbtWin &w) { w.QorAboutCompanyStreet(gLoadResString(1811)); });
    about(8, [](Qor_AbtWin &w) { w.QorAboutCompanyTown(gLoadResString(1812)); });
    about(9, [](Qor_AbtWin &w) { w.QorAboutCompanyCountry(gLoadResString(1813)); });
    about(10, [](Qor_AbtWin &w) { w.QorAboutCompanyTelephone(gLoadResString(1814)); });
    about(11, [](Qor_AbtWin &w) { w.QorAboutCompanyFax(gLoadResString(1815)); });
    about(12, [](Qor_AbtWin &w) { w.QorAboutCompanyURL(gLoadResString(1819)); });
    about(13, [](Qor_AbtWin &w) { library(w.QorAboutInfoTextBox()).put(QStringLiteral("BorderStyle"), Variant(int16_t(1))); });
    about(14, [](Qor_AbtWin &w) { w.QorAboutCompanyInfo(gLoadResString(1818)); });
    // The second argument picks a part of one resource string: part 1 of 1816 is the title and
    // part 2 the address beside it. String 1817 is split the same way.
    about(15, [](Qor_AbtWin &w) { w.QorAboutInternetEmailTitel(gLoadResString(1816, 1)); });
    about(16, [](Qor_AbtWin &w) { w.QorAboutInternetEmail(gLoadResString(1816, 2)); });
    about(17, [](Qor_AbtWin &w) { w.QorAboutInternetWWWTitel(gLoadResString(1817, 1)); });
    about(18, [](Qor_AbtWin &w) { w.QorAboutInternetWWW(gLoadResString(1817, 2)); });
    about(19, [](Qor_AbtWin &w) {
        // The placeholders are filled in the order major, minor, revision: version 3.1.7 passes 3,
        // 1 and 7.
        w.QorAboutProductInfo(fillPlaceHolders(gLoadResString(1830), {Variant(App::majorVersion()), Variant(App::minorVersion()),
                                                                      Variant(App::revision())}));
    });
    about(20, [](Qor_AbtWin &w) { w.QorAboutProductCopyright(gLoadResString(1831)); });
    about(21, [](Qor_AbtWin &w) { w.QorAboutProductText(gLoadResString(1832)); });
    about(22, [](Qor_AbtWin &w) { w.QorAboutRegistryButtonCaption(gLoadResString(1840)); });
    about(23, [](Qor_AbtWin &w) { w.QorAboutExitButtonCaption(gLoadResString(1842)); });
    about(24, [](Qor_AbtWin &w) { w.QorAboutCompanyTab(gLoadResString(1844)); });
    about(25, [](Qor_AbtWin &w) { w.QorAboutProductTab(gLoadResString(1845)); });
    // Must come before the show: that call is modal and returns only once the window is closed.
    about(26, [&](Qor_AbtWin &w) { w.QorAboutFormType(FormType); });
    about(27, [&](Qor_AbtWin &w) {
        w.QorAboutShow();
        // Reached only when the show returned normally; if it raises, the flag stays false.
        shown = true;
    });
    // Reads the window's answer only after a completed show. If the error handling goes on here
    // after a failed one, the preset exit result stands.
    about(28, [&](Qor_AbtWin &w) {
        if (shown)
            f.result = w.QorAboutResult();
    });
}

} // namespace qor::framework::startup
