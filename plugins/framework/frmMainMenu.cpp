// The main dialog's menu bar: captions, commands, help and about.
#include "frmMain.h"

#include "MainDialogHooks.h"
#include "LibraryRef.h"
#include "M_Resources.h"
#include "PlugInSettings.h"
#include "Qor_FilUtl.h"
#include "SessionLinks.h"
#include "SessionState.h"

#include "automation/ErrorFrame.h"
#include "forms/Dialogs.h"
#include "forms/MenuBar.h"
#include "runtime/App.h"
#include "system/Help.h"

#include <QFileInfo>

namespace qor::framework {

namespace {
// Links one tool of the menu bar to its caption: band and tool say where the caption goes, id and
// part are what gLoadResString is asked for. Tools of one band share an id and differ in part,
// except MainAdvanced, which has id 1373 to itself.
struct MenuCaption {
    const char *band;
    const char *tool;
    int16_t id;
    int16_t part;
};

// In the order the captions are set.
constexpr MenuCaption kCaptions[] = {
    {"MainMenu", "MainParameters", 1370, 1}, {"MainMenu", "MainHelp", 1370, 2},
    {"MainMenu", "MainAdvanced", 1373, 1},   {"MenuParameters", "ReadParameters", 1371, 1},
    {"MenuParameters", "WriteParameters", 1371, 2}, {"MenuParameters", "OpenFile", 1371, 3},
    {"MenuParameters", "SaveFile", 1371, 4}, {"MenuParameters", "Print", 1371, 5},
    {"MenuHelp", "HelpManual", 1372, 1},     {"MenuHelp", "LonInfo", 1372, 2},
    {"MenuHelp", "HelpInfo", 1372, 3},
};
} // namespace

// Walks kCaptions from top to bottom and puts each text on its tool as one numbered step, so
// reordering the table also renumbers the steps.
void frmMain_Form::LoadResStringsToMenu()
{
    traced({QStringLiteral("frmMain"), QStringLiteral("LoadResStringsToMenu"),
            QStringLiteral("[frmMain] Private Sub LoadResStringsToMenu()")},
           [&](auto &f) {
               // Stays alive until the lambda returns and so spans every caption set in the loop.
               forms::MenuBar::Batch batch(ActiveBar());
               int32_t line = 0;
               for (const MenuCaption &c : kCaptions) {
                   const QString tool = QString::fromLatin1(c.tool);
                   // A device without the advanced mode skips this tool before the counter moves,
                   // so the numbers count only captions really set: ReadParameters is step 4 with
                   // the advanced mode and step 3 without it.
                   if (tool == QLatin1String("MainAdvanced") && !mainDialogHooks().hasAdvancedMode())
                       continue;
                   f.step(++line, [&] {
                       QString text = gLoadResString(c.id, c.part);
                       // This caption carries a place holder for the product name; the other texts
                       // go to the menu as loaded.
                       if (tool == QLatin1String("HelpInfo"))
                           text = fillPlaceHolders(text, {Variant(plugInSettings().productName)});
                       ActiveBar().tool(QString::fromLatin1(c.band), tool).put(QStringLiteral("Caption"), Variant(text));
                   });
               }
           });
}

// Picks the command by the tool's name, so the names here must match those in kCaptions; a name
// without a branch does nothing. Commands that depend on the device go through mainDialogHooks,
// the rest call the form's own methods.
void frmMain_Form::ActiveBar_Click(forms::MenuTool &Tool)
{
    traced({QStringLiteral("frmMain"), QStringLiteral("ActiveBar_Click"), QStringLiteral("[frmMain] ActiveBar_Click()")},
           [&](auto &f) {
               const QString name = Tool.name();
               f.step(1, [&] {
                   if (name == QLatin1String("MainAdvanced")) {
                       // The tick is toggled by hand. Both it and gAdvancedMode hold the new state
                       // before ShowAdvancedFrames runs, so the hook already finds the new mode.
                       const bool on = !Tool.checked;
                       Tool.put(QStringLiteral("Checked"), Variant(on));
                       mainDialogValues().gAdvancedMode = VbBool::fromBool(on);
                       mainDialogHooks().ShowAdvancedFrames();
                   } else if (name == QLatin1String("HelpInfo")) {
                       ShowAboutInfo();
                   } else if (name == QLatin1String("LonInfo")) {
                       ShowInfo();
                   } else if (name == QLatin1String("ReadParameters")) {
                       mainDialogHooks().ReadParameters();
                   } else if (name == QLatin1String("WriteParameters")) {
                       mainDialogHooks().WriteParameters();
                   } else if (name == QLatin1String("SaveFile")) {
                       mainDialogHooks().SaveParameters();
                   } else if (name == QLatin1String("OpenFile")) {
                       LoadParameters();
                   } else if (name == QLatin1String("HelpManual")) {
                       showHelp();
                   }
               });
           });
}

void frmMain_Form::showHelp()
{
    // The file name is appended without a separator, so this relies on the normalised folder
    // ending in one.
    QString folder = App::path();
    ShowHelpFile(library(plugIn().gFilUtl).QorNormalizePath(folder) + plugInSettings().helpFile);
}

// Opens the help file and turns a failure into a message. A missing file has its own text (1426)
// and ends here; a zero result or any other exception derived from std::exception falls through to
// the general text (1425).
void frmMain_Form::ShowHelpFile(const QString &File)
{
    using namespace forms::MsgBoxStyle;
    try {
        repaint();
        if (sys::htmlHelp(File) != 0)
            return;
    } catch (const VbError &e) {
        if (e.number() == ErrNo::FileNotFound) {
            forms::msgBox(gLoadResString(1426, 1), Critical);
            return;
        }
    } catch (const std::exception &) {
    }
    // Only the file name goes into the text, without its folder.
    try {
        const QString text = fillPlaceHolders(gLoadResString(1425, 1), {Variant(QFileInfo(File).fileName())});
        forms::msgBox(text, Critical);
    } catch (const std::exception &) {
        // The help's own failure message cannot be shown either; the dialog stays usable.
    }
}

void frmMain_Form::ShowAboutInfo()
{
    traced({QStringLiteral("frmMain"), QStringLiteral("ShowAboutInfo"), QStringLiteral("[frmMain] Private Sub ShowAboutInfo()")},
           [&](auto &f) {
               f.step(1, [&] {
                   // The link is optional: when nothing is attached, the command does nothing.
                   if (sessionLinks().showAbout)
                       sessionLinks().showAbout(0);
               });
           });
}

} // namespace qor::framework
