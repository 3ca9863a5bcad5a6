// Preparing a session: the session state, the splash window as the start-up shows it, the about
// window's pictures, and the error manager's view of the program.
#include "M_PlugIn.h"

#include "LibraryRef.h"
#include "M_Resources.h"
#include "PlugInSettings.h"
#include "SessionState.h"
#include "frmLNS.h"

#include "automation/ErrorFrame.h"
#include "runtime/App.h"

#include "Qor_AbtWin.h"
#include "Qor_ErrMng.h"
#include "Qor_FilUtl.h"
#include "Qor_SplScr.h"

namespace qor::framework {

void InitApp(VbBool ProgressBarVisible, VbBool ShowSplash)
{
    traced({QStringLiteral("M_LcaPlugIn"), QStringLiteral("InitApp"), QStringLiteral("[M_LcaPlugIn] Public Sub InitApp()")},
           [&](auto &f) {
               M_PlugInState &s = plugIn();
               const SplashLayout &l = plugInSettings().splash;
               f.step(1, [&] { s.gManufacturerName = gLoadResString(1802); });
               f.step(2, [&] { s.gVersion = QStringLiteral("%1.%2").arg(App::majorVersion()).arg(App::minorVersion()); });
               f.step(3, [&] {
                   s.gMainWindowAllowed = VbTrue;
                   s.gDeviceFound = VbFalse;
               });
               f.step(4, [&] { s.gObjectServer = frmLNS().lns(); });
               auto splash = [&](int32_t line, auto &&set) { f.step(line, [&] { set(library(s.gSplScr)); }); };
               splash(5, [&](Qor_SplScr &w) { w.QorSplashBackColor(l.backColor); });
               splash(6, [&](Qor_SplScr &w) { w.QorSplashCompanyText(QString()); });
               splash(7, [&](Qor_SplScr &w) { w.QorSplashCopyrightText(QString()); });
               splash(8, [&](Qor_SplScr &w) { w.QorSplashLicense1Text(QString()); });
               splash(9, [&](Qor_SplScr &w) { w.QorSplashLicense2Text(QString()); });
               splash(10, [&](Qor_SplScr &w) { w.QorSplashLicense3Text(QString()); });
               splash(11, [&](Qor_SplScr &w) { w.QorSplashProductText(QString()); });
               splash(12, [&](Qor_SplScr &w) { w.QorSplashPicture(gLoadResPicture(102)); });
               splash(13, [&](Qor_SplScr &w) { w.QorSplashProgressBarVisible(ProgressBarVisible); });
               splash(14, [&](Qor_SplScr &w) { w.QorSplashVersionColor(l.versionColor); });
               splash(15, [&](Qor_SplScr &w) { w.QorSplashVersionText(QString()); });
               splash(16, [&](Qor_SplScr &w) { w.QorSplashProgressBarLeftPos(l.progressBarLeft); });
               splash(17, [&](Qor_SplScr &w) { w.QorSplashProgressBarTopPos(l.progressBarTop); });
               splash(18, [&](Qor_SplScr &w) { w.QorSplashProgressBarWidth(l.progressBarWidth); });
               splash(19, [&](Qor_SplScr &w) { w.QorSplashProgressBarHeight(l.progressBarHeight); });
               splash(20, [&](Qor_SplScr &w) { w.QorSplashProgressBarBackColor(l.progressBarBackColor); });
               splash(21, [&](Qor_SplScr &w) { w.QorSplashProgressBarBarColor(l.progressBarBarColor); });
               splash(22, [&](Qor_SplScr &w) { w.QorSplashProgressBarMin(l.progressBarMin); });
               splash(23, [&](Qor_SplScr &w) { w.QorSplashProgressBarMax(l.progressBarMax); });
               splash(24, [&](Qor_SplScr &w) { w.QorSplashProgressBarValue(l.progressBarValue); });
               splash(25, [&](Qor_SplScr &w) { library(w.QorSplashProductFont()).put(QStringLiteral("Size"), Variant(l.productFontSize)); });
               splash(26, [&](Qor_SplScr &w) { w.QorSplashLicense3Text(QString()); });
               splash(27, [&](Qor_SplScr &w) { w.QorSplashBorderWidth(l.borderWidth); });
               splash(28, [&](Qor_SplScr &w) { w.QorSplashLicense3Left(l.license3Left); });
               splash(29, [&](Qor_SplScr &w) { w.QorSplashLicense3Top(l.license3Top); });
               splash(30, [&](Qor_SplScr &w) { w.QorSplashLicense3Color(l.license3Color); });
               splash(31, [&](Qor_SplScr &w) {
                   // The same font object again: the setter hands it on to the other text lines.
                   ObjectRef font = w.QorSplashLabelFont();
                   library(font).put(QStringLiteral("Bold"), Variant(VbBool::fromBool(l.labelFontBold)));
                   w.QorSplashLabelFont(font);
               });
               f.step(32, [&] {
                   if (ShowSplash.isTrue())
                       library(s.gSplScr).QorSplashShow();
               });
               f.step(33, [&] { library(s.gAbtWin).QorAboutCompanyLogo(gLoadResPicture(100)); });
               f.step(34, [&] { library(s.gAbtWin).QorAboutProductPicture(gLoadResPicture(101)); });
           });
}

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
