// The about window as the program fills it, in about mode (from the main dialog) or in install
// mode (started by hand).
#include "M_PlugIn.h"

#include "LibraryRef.h"
#include "M_Resources.h"
#include "PlugInSettings.h"
#include "SessionState.h"

#include "automation/ErrorFrame.h"
#include "forms/Picture.h"
#include "runtime/App.h"
#include "system/Resources.h"

#include "Qor_AbtWin.h"

namespace qor::framework {

namespace {
forms::PictureRef programIcon()
{
    const QImage icon = sys::ResourceSet(plugInSettings().resourceRoot).icon(90);
    return icon.isNull() ? std::make_shared<forms::Picture>() : forms::pictureFromImage(icon);
}
} // namespace

int32_t ShowAbout(int32_t FormType)
{
    return traced<int32_t>(
        {QStringLiteral("M_LcaPlugIn"), QStringLiteral("ShowAbout"), QStringLiteral("[M_LcaPlugIn] Public Sub ShowAbout()")},
        [&](auto &f) {
            // A show that did not complete never counts as the registration request.
            f.result = QorAboutResultExit;
            auto about = [&](int32_t line, auto &&set) { f.step(line, [&] { set(library(plugIn().gAbtWin)); }); };
            about(1, [](Qor_AbtWin &w) { w.QorAboutIcon(programIcon()); });
            about(2, [](Qor_AbtWin &w) { w.QorAboutCompanyLogo(gLoadResPicture(100)); });
            about(3, [](Qor_AbtWin &w) { w.QorAboutProductPicture(gLoadResPicture(101)); });
            about(4, [](Qor_AbtWin &w) { w.QorAboutCaption(plugInSettings().productName); });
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
            about(15, [](Qor_AbtWin &w) { w.QorAboutInternetEmailTitel(gLoadResString(1816, 1)); });
            about(16, [](Qor_AbtWin &w) { w.QorAboutInternetEmail(gLoadResString(1816, 2)); });
            about(17, [](Qor_AbtWin &w) { w.QorAboutInternetWWWTitel(gLoadResString(1817, 1)); });
            about(18, [](Qor_AbtWin &w) { w.QorAboutInternetWWW(gLoadResString(1817, 2)); });
            about(19, [](Qor_AbtWin &w) {
                w.QorAboutProductInfo(fillPlaceHolders(gLoadResString(1830), {Variant(App::majorVersion()), Variant(App::minorVersion()),
                                                                              Variant(App::revision())}));
            });
            about(20, [](Qor_AbtWin &w) { w.QorAboutProductCopyright(gLoadResString(1831)); });
            about(21, [](Qor_AbtWin &w) { w.QorAboutProductText(gLoadResString(1832)); });
            about(22, [](Qor_AbtWin &w) { w.QorAboutRegistryButtonCaption(gLoadResString(1840)); });
            about(23, [](Qor_AbtWin &w) { w.QorAboutExitButtonCaption(gLoadResString(1842)); });
            about(24, [](Qor_AbtWin &w) { w.QorAboutCompanyTab(gLoadResString(1844)); });
            about(25, [](Qor_AbtWin &w) { w.QorAboutProductTab(gLoadResString(1845)); });
            about(26, [&](Qor_AbtWin &w) { w.QorAboutFormType(FormType); });
            about(27, [](Qor_AbtWin &w) { w.QorAboutShow(); });
            about(28, [&](Qor_AbtWin &w) { f.result = w.QorAboutResult(); });
        });
}

} // namespace qor::framework
