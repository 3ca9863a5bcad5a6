/*
 * Starts the program and ends it again. Main creates the library objects and sets up the INI file,
 * the log and the error manager; started through automation it stops there, started by hand it
 * shows the about window, registers on request and ends. EndApp closes the session by unloading
 * the main dialog and falls back to the framework when that did not work. Both look at the shared
 * lifecycle flags, so that a session already ended is not ended again.
 */
#include "Startup.h"

#include "LibraryRef.h"
#include "M_PlugIn.h"
#include "M_Resources.h"
#include "PlugInSettings.h"
#include "Registration.h"
#include "SessionState.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/Picture.h"
#include "runtime/App.h"
#include "system/Resources.h"

#include "InstallErrorHandler.h"
#include "Qor_AbtWin.h"
#include "Qor_ErrMng.h"
#include "Qor_FilUtl.h"
#include "Qor_IniFil.h"
#include "Qor_LcaDvt.h"
#include "Qor_SplScr.h"

namespace esquor {

using namespace qor;
using namespace qor::framework;

namespace {
const QString kLcaPlugIn = QStringLiteral("M_LcaPlugIn");

using TextSetter = void (Qor_AbtWin::*)(const QString &);
// The cast fixes the exact signature, so a member with several overloads resolves to the one
// taking a text.
#define ABOUT_TEXT(member) static_cast<TextSetter>(&Qor_AbtWin::member)

// The about window's texts, in the order they are set: member, string, part. The tool tips of
// the Registry and Exit buttons have no text in the table, so the buttons show none.
struct AboutText {
    // Null marks the product line, for which ShowAbout calls productInfo instead of loading a
    // plain string.
    TextSetter set;
    int16_t id;
    int16_t part;
};
// The position in the table also decides the step number in ShowAbout: the first entry is step 6,
// the null entry, twelfth in the table, step 17.
const AboutText kAboutTexts[] = {
    {ABOUT_TEXT(QorAboutCompanyName), 1810, 1},
    {ABOUT_TEXT(QorAboutCompanyStreet), 1811, 1},
    {ABOUT_TEXT(QorAboutCompanyTown), 1812, 1},
    {ABOUT_TEXT(QorAboutCompanyCountry), 1813, 1},
    {ABOUT_TEXT(QorAboutCompanyTelephone), 1814, 1},
    {ABOUT_TEXT(QorAboutCompanyFax), 1815, 1},
    {ABOUT_TEXT(QorAboutInternetEmailTitel), 1816, 1},
    {ABOUT_TEXT(QorAboutInternetEmail), 1816, 2},
    {ABOUT_TEXT(QorAboutInternetWWWTitel), 1817, 1},
    {ABOUT_TEXT(QorAboutInternetWWW), 1817, 2},
    {ABOUT_TEXT(QorAboutCompanyInfo), 1818, 1},
    {nullptr, 1830, 1}, // the product line with the version: set on its own
    {ABOUT_TEXT(QorAboutProductCopyright), 1831, 1},
    {ABOUT_TEXT(QorAboutProductText), 1832, 1},
    {ABOUT_TEXT(QorAboutRegistryButtonCaption), 1840, 1},
    {ABOUT_TEXT(QorAboutRegistryButtonToolTip), 1841, 1},
    {ABOUT_TEXT(QorAboutExitButtonCaption), 1842, 1},
    {ABOUT_TEXT(QorAboutExitButtonToolTip), 1843, 1},
    {ABOUT_TEXT(QorAboutCompanyTab), 1844, 1},
    {ABOUT_TEXT(QorAboutProductTab), 1845, 1},
};
#undef ABOUT_TEXT

Qor_AbtWin &about() { return library(plugIn().gAbtWin); }

// A missing icon yields an empty picture object, not a null pointer.
ObjectRef programIcon()
{
    const QImage icon = sys::ResourceSet(plugInSettings().resourceRoot).icon(90);
    return icon.isNull() ? std::make_shared<forms::Picture>() : forms::pictureFromImage(icon);
}

// The placeholders are filled in the order major, minor, revision, which the string has to match.
QString productInfo()
{
    return fillPlaceHolders(gLoadResString(1830),
                            {Variant(App::majorVersion()), Variant(App::minorVersion()), Variant(App::revision())});
}
} // namespace

void Main()
{
    M_PlugInState &s = plugIn();
    const PlugInSettings &settings = plugInSettings();
    // Comes before everything else, because the steps below fetch their libraries from this state.
    createLibraryObjects(s);
    const bool byHand = App::startMode() != StartMode::Automation;
    // The trace text is recorded before the error manager is configured, which happens once.
    traced({QStringLiteral("M_PlugIn"), QStringLiteral("Main"), QStringLiteral("[M_PlugIn] Public Sub Main()")}, [&](auto &f) {
        f.step(3, [&] {
            QString folder = App::path();
            // Folder and title are joined without a separator, so the normalised path has to end
            // in one.
            library(s.gIniFil).setIniFilename(library(s.gFilUtl).QorNormalizePath(folder) + App::title() + QStringLiteral(".ini"));
        });
        f.step(4, [&] { s.gParamFileHeader = {settings.headerName, QStringLiteral("1.0")}; });
        f.step(5, [&] { library(s.gLcaDvt).LcaDevTempLanguage(1000); });
        // The order matters: the log file name is in place before the error manager is
        // initialised, and the manager becomes the handler after that.
        f.step(6, [&] {
            s.gLogFileName = settings.programName + QStringLiteral(".LOG");
            InitErrorManager();
            installAsErrorHandler(s.gErrMng);
        });
        f.step(7, [&] { s.gLanguageOffset = 0; });
        // Started for a host: the program now waits for it to create Application.
        if (!byHand)
            f.leave();
        f.step(9, [&] { s.gToolTips = VbTrue; });
        f.step(10, [&] {
            InitApp(VbFalse, VbTrue);
            library(s.gSplScr).QorSplashHide();
        });
        // Preset to Exit, so an about window that fails to show does not lead to a registration.
        int32_t result = QorAboutResultExit;
        f.step(11, [&] { result = ShowAbout(QorAboutFormTypeInstall); });
        f.step(12, [&] {
            if (result == QorAboutResultRegistry)
                Register();
        });
        // Unqualified, this is the EndApp of this namespace, which goes through the dialog. The
        // qualified call further down ends the session directly and is skipped once the session is
        // marked as ended.
        f.step(13, [&] { EndApp(); });
    });
    // Started by hand the session ends here, also when Main was left after a failure.
    if (byHand && !s.lifecycle.ended)
        ignoring([](auto &f) { f.step([] { qor::framework::EndApp(); }); });
}

// Ends the session through the dialog's unloading, so that a normal close and this call take the
// same path.
void EndApp()
{
    M_PlugInState &s = plugIn();
    // Unloading the dialog ends the session itself; a call that arrives while this is under way
    // returns at once.
    if (s.lifecycle.ending)
        return;
    traced({kLcaPlugIn, QStringLiteral("EndApp"), QStringLiteral("[M_LcaPlugIn] Public Sub EndApp()")}, [&](auto &f) {
        f.step(1, [&] {
            frmMain_Form &form = frmMain();
            // Started by hand, the dialog may not have been loaded yet. It is loaded here without
            // being shown, so that there is a form whose unloading can end the session.
            form.load();
            form.setStatusText(gLoadResString(1507, 1));
        });
        f.step(2, [&] { frmMain().unload(); });
    });
    // The dialog's unloading ended the session; one it could not make or close is ended all the same.
    if (!s.lifecycle.ended)
        ignoring([](auto &f) { f.step([] { qor::framework::EndApp(); }); });
}

// Fills the about window, shows it and returns the result that Main compares with the registration
// request. Every setting is a step of its own, numbered on from the five fixed ones.
int32_t ShowAbout(int32_t FormType)
{
    return traced<int32_t>({kLcaPlugIn, QStringLiteral("ShowAbout"), QStringLiteral("[M_LcaPlugIn] Public Sub ShowAbout()")},
                           [&](auto &f) {
                               // A show that did not complete never counts as the registration request.
                               f.result = QorAboutResultExit;
                               f.step(1, [&] { about().QorAboutIcon(programIcon()); });
                               f.step(2, [&] { about().QorAboutCompanyLogo(gLoadResPicture(100)); });
                               f.step(3, [&] { about().QorAboutProductPicture(gLoadResPicture(101)); });
                               f.step(4, [&] { about().QorAboutCaption(plugInSettings().productName); });
                               f.step(5, [&] { about().QorAboutCenter(VbTrue); });
                               int32_t line = 5;
                               for (const AboutText &t : kAboutTexts)
                                   f.step(++line, [&] {
                                       if (t.set)
                                           (about().*t.set)(gLoadResString(t.id, t.part));
                                       else
                                           about().QorAboutProductInfo(productInfo());
                                   });
                               // With 20 table entries the texts take steps 6 to 25, the form type
                               // 26, the show 27 and the result 28. The result is read last, as it
                               // depends on what the user did in the window.
                               f.step(++line, [&] { about().QorAboutFormType(FormType); });
                               f.step(++line, [&] { about().QorAboutShow(); });
                               f.step(++line, [&] { f.result = about().QorAboutResult(); });
                           });
}

} // namespace esquor
