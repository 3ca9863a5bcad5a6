#pragma once
#include "AutoRepeat.h"
#include "StartUp.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// What differs between the plug-in programs. The framework code is the same in every program;
// each program fills one record at start-up and the framework reads everything it needs from it.
namespace qor::framework {

// The splash window as the start-up prepares it: colours are OLE colours, places and sizes twips.
struct SplashLayout {
    int32_t backColor = 0x2F9700;
    int32_t versionColor = 0;
    int32_t progressBarLeft = 3790;
    int32_t progressBarTop = 5150;
    int32_t progressBarWidth = 2980;
    int32_t progressBarHeight = 235;
    int32_t progressBarBackColor = 0x666666;
    int32_t progressBarBarColor = 0xFFFFFF;
    QString progressBarMin = QStringLiteral("0");
    QString progressBarMax = QStringLiteral("100");
    int16_t progressBarValue = 70;
    float productFontSize = 36;
    int16_t borderWidth = 0;
    // The lowest line of the right-hand column, the status line of the start-up.
    int32_t license3Left = 3790;
    int32_t license3Top = 4880;
    int32_t license3Color = 0xFFFFFF;
    bool labelFontBold = true;

    // The splash window of the second-revision programs: the progress bar at the program's place,
    // the status line 270 twips above it at the same left edge; no back colour of its own.
    static SplashLayout secondRevision(int32_t barLeft, int32_t barTop)
    {
        SplashLayout l;
        l.progressBarLeft = barLeft;
        l.progressBarTop = barTop;
        l.license3Left = barLeft;
        l.license3Top = barTop - 270;
        return l;
    }
};

// Which revision of the start-up procedures the framework runs for the program: the InitApp that
// a hand start and the creation of Application run, and the ShowAbout of the install window and
// of the about entry (StartUp.h).
enum class StartUpRevision { First, Second };

// How the arrow keys step a value in a text box.
enum class ArrowKeys {
    // Without a modifier, one step per key-down; a held key repeats by the keyboard's own repeat.
    StepOnce,
    // Every key-down steps and restarts the auto-repeat timer's 500 ms delay, whatever the
    // modifiers; the key-up stops it.
    Repeat,
};

// The main dialog's frame as the program shows it and the rules it follows; the device code adds
// the pages' contents. The defaults are the first revision's; secondRevision() gives the second's,
// and a program changes the cells in which it differs from its revision.
struct ShellLayout {
    // The dialog's width in twips.
    int32_t dialogWidth = 0;
    // One tag per page, in tab order.
    QStringList pageTags;
    // Left of the page shown; the pages not shown are parked at -20000.
    float activePageLeft = 200;
    // The progress bar's control name.
    QString progressBarName = QStringLiteral("ProgressBar");

    // Form_Load localises the dialog and sets the menu and button captions; otherwise the device's
    // Display does (LoadResStringsToMenu, SetButtonCaptions).
    bool localiseOnLoad = true;
    // Form_Load disables the parked pages; otherwise they keep their design state until the first
    // tab click.
    bool disableParkedPages = true;
    // Apply (CommandButton(2)) as the form's design has it, and whether Form_Load disables it.
    bool applyEnabledAtDesign = true;
    bool disableApplyOnLoad = false;
    // The first paint runs CheckValues after the menu bar's layout call.
    bool checkValuesOnFirstPaint = true;
    // OK ends the program once the dialog has been unloaded.
    bool okEndsProgram = false;
    // The close question and the buttons record their trace text and report their failures.
    bool tracedCloseAndButtons = false;
    ArrowKeys arrowKeys = ArrowKeys::StepOnce;
    // Which box a press on an up/down button focuses.
    UpDownFocus upDownFocus = UpDownFocus::WhenStepping;
    // LoadParameters: CheckValues after a successful read; the dialog repainted before it is
    // disabled (else after).
    bool checkValuesAfterLoad = false;
    bool repaintBeforeDisable = true;

    // The frame of the second-revision dialogs; the program sets its width and pages.
    static ShellLayout secondRevision()
    {
        ShellLayout l;
        l.activePageLeft = 210;
        l.progressBarName = QStringLiteral("PrbStatus");
        l.localiseOnLoad = false;
        l.disableParkedPages = false;
        l.applyEnabledAtDesign = false;
        l.disableApplyOnLoad = true;
        l.okEndsProgram = true;
        l.tracedCloseAndButtons = true;
        l.arrowKeys = ArrowKeys::Repeat;
        l.upDownFocus = UpDownFocus::First;
        l.checkValuesAfterLoad = true;
        l.repaintBeforeDisable = false;
        return l;
    }
};

// How the program loads its texts (gLoadResString): the framework's loader passes over a missing
// entry, the reporting one hands every failure to the error manager first.
using StringLoader = QString (*)(int16_t Id, int16_t &Part);
QString gLoadResStringIgnoringErrors(int16_t Id, int16_t &Part);

struct PlugInSettings {
    // The type library name: the class identity of Application is this, a full stop and
    // "Application"; also the error source of Application and the plug-in's registry name.
    QString projectName;
    // The file name without extension and the application title: the INI file and the error log
    // are named after it.
    QString programName;
    // Message-box titles, the about window's caption, the error manager's product name.
    QString productName;
    int16_t majorVersion = 0;
    int16_t minorVersion = 0;
    int16_t build = 0;
    // The header name written at the top of every parameter file.
    QString headerName;
    // The root of the program's resources: string table, pictures, icons (qor::sys::ResourceSet).
    QString resourceRoot;
    SplashLayout splash;
    // The help file's name, looked up in the program folder.
    QString helpFile;
    // The main dialog's frame.
    ShellLayout shell;
    // How gLoadResString loads the program's texts (both loaders: M_Resources.h).
    StringLoader loadResString = &gLoadResStringIgnoringErrors;
    // The product's LonMark manufacturer id text.
    QString manufacturerId;
    // The start-up procedures the framework calls.
    StartUpRevision startUp = StartUpRevision::First;
    // The program's own start-up procedures, each in place of its revision's; those left empty
    // are the revision's.
    StartUpProcedures ownStartUp;

    QString classIdentity() const { return projectName + QStringLiteral(".Application"); }
};

// The program's record, installed once by its start-up code (tests install their own). Reading
// it before anything was installed raises 91: the framework cannot run without knowing its program.
void installPlugIn(PlugInSettings settings);
const PlugInSettings &plugInSettings();
bool plugInInstalled();

} // namespace qor::framework
