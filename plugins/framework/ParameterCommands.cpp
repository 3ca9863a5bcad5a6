// The main dialog's menu commands "OpenFile" and "SaveFile".
#include "frmMain.h"

#include "MainDialogHooks.h"
#include "M_Resources.h"
#include "ParameterFile.h"
#include "PlugInSettings.h"

#include "automation/ErrorFrame.h"
#include "forms/Buttons.h"
#include "forms/CommonDialog.h"
#include "forms/Dialogs.h"
#include "runtime/App.h"

namespace qor::framework {

namespace {
constexpr int32_t kOpenFlags = 0x201004;
constexpr int32_t kSaveFlags = 0x208806;

// Shows the open or save dialog; the chosen file, or "" when the user cancelled. Any other failure
// is raised: the command must not go on with the name chosen last time.
QString chooseFile(forms::CommonDialog &cdl, bool save)
{
    cdl.dialogTitle = gLoadResString(1600, save ? 2 : 1);
    cdl.filter = gLoadResString(1601, 1);
    cdl.initDir = App::path();
    cdl.flags = save ? kSaveFlags : kOpenFlags;
    cdl.cancelError = true;
    try {
        save ? cdl.showSave() : cdl.showOpen();
    } catch (const VbError &e) {
        if (e.number() == ErrNo::CancelError)
            return {};
        throw;
    }
    return cdl.fileName;
}

// Asks for the file; with one chosen, runs `work` on it with the dialog disabled and repainted (in
// the order the program's rules give), and enabled again with the default pointer on every way out.
template <class Frame, class Work>
void withChosenFile(Frame &f, frmMain_Form &form, bool save, bool repaintFirst, Work &&work)
{
    QString file;
    f.step(2, [&] { file = chooseFile(form.cdl(), save); });
    if (file.isEmpty())
        f.leave();
    DialogDisabled busy;
    f.step(3, [&] {
        if (repaintFirst)
            form.refresh();
        busy.disable();
        if (!repaintFirst)
            form.refresh();
    });
    work(file);
}
} // namespace

void frmMain_Form::LoadParameters()
{
    traced({QStringLiteral("frmMain"), QStringLiteral("LoadParameters"), QStringLiteral("[frmMain] Private Sub LoadParameters()")},
           [&](auto &f) {
               f.step(1, [&] {
                   if (!m_changed)
                       return;
                   using namespace forms::MsgBoxStyle;
                   if (forms::msgBox(gLoadResString(1428, 2), YesNo | Question | DefaultButton1, caption()) ==
                       forms::MsgBoxResult::No)
                       f.leave();
               });
               const ShellLayout &shell = plugInSettings().shell;
               withChosenFile(f, *this, false, shell.repaintBeforeDisable, [&](const QString &file) {
                   VbBool ok = VbFalse;
                   f.step(4, [&] { ReadParameterFile(file, ok); });
                   if (!ok)
                       return;
                   f.step(5, [&] { mainDialogHooks().SetGeneralControls(); });
                   if (shell.checkValuesAfterLoad)
                       f.step(6, [&] { mainDialogHooks().CheckValues(); });
                   f.step(7, [&] {
                       m_changed = true;
                       CommandButton(2).setEnabled(true);
                   });
               });
           });
}

void frmMain_Form::SaveParameters(const std::function<bool()> &mayWrite)
{
    traced({QStringLiteral("frmMain"), QStringLiteral("SaveParameters"), QStringLiteral("[frmMain] Private Sub SaveParameters()")},
           [&](auto &f) {
               f.step(1, [&] {
                   if (!mainDialogHooks().CheckValues())
                       f.leave();
               });
               if (mayWrite)
                   f.step(2, [&] {
                       if (!mayWrite())
                           f.leave();
                   });
               withChosenFile(f, *this, true, true, [&](const QString &file) { f.step(4, [&] { WriteParameterFile(file); }); });
           });
}

} // namespace qor::framework
