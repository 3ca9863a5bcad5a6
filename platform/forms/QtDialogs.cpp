/*
 * Shows dialog requests as real Qt dialogs and turns the user's choice back into the numbers and
 * paths the callers expect. The message box translates button codes and icons through two small
 * lookups, keeps each created button beside its code, and finds the answer by comparing the
 * clicked button. The file dialog converts between 1-based filter numbers and Qt's 0-based filter
 * list in both directions. Callers get the class only through the factory at the end, as a shared
 * DialogSeam.
 */
#include "forms/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

// The production seam: Qt's own message box and file dialogs, application-modal, each running
// its own nested event loop.
namespace qor::forms {

namespace {
// No has no case of its own: it shares the default with any code not listed, so a new button code
// needs a case here or it appears as No.
QMessageBox::StandardButton standardButton(int16_t code)
{
    switch (code) {
    case MsgBoxResult::OK: return QMessageBox::Ok;
    case MsgBoxResult::Cancel: return QMessageBox::Cancel;
    case MsgBoxResult::Abort: return QMessageBox::Abort;
    case MsgBoxResult::Retry: return QMessageBox::Retry;
    case MsgBoxResult::Ignore: return QMessageBox::Ignore;
    case MsgBoxResult::Yes: return QMessageBox::Yes;
    default: return QMessageBox::No;
    }
}

QMessageBox::Icon iconOf(int icon)
{
    switch (icon) {
    case MsgBoxStyle::Critical: return QMessageBox::Critical;
    case MsgBoxStyle::Question: return QMessageBox::Question;
    case MsgBoxStyle::Exclamation: return QMessageBox::Warning;
    case MsgBoxStyle::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

class QtDialogs : public DialogSeam {
public:
    int16_t messageBox(const MessageBoxRequest &r) override
    {
        QMessageBox box(iconOf(r.icon()), r.title, QString(r.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        box.setWindowModality(Qt::ApplicationModal);
        const auto codes = r.buttons();
        // Holds the buttons in the order of the codes, because the default button is named by
        // position and the answer is looked up by pointer.
        std::vector<std::pair<QAbstractButton *, int16_t>> buttons;
        for (int16_t code : codes)
            buttons.emplace_back(box.addButton(standardButton(code)), code);
        // The default is 1-based: for Yes/No a 2 picks buttons[1], the No button. It must lie
        // between 1 and the number of codes, as the index is not checked here.
        box.setDefaultButton(static_cast<QPushButton *>(buttons[size_t(r.defaultButton() - 1)].first));
        // Escape answers Cancel where the set has one, OK for a lone OK.
        for (const auto &[b, code] : buttons)
            if (code == MsgBoxResult::Cancel || codes.size() == 1)
                box.setEscapeButton(b);
        box.exec();
        for (const auto &[b, code] : buttons)
            if (box.clickedButton() == b)
                return code;
        // Reached when no button of the set counts as clicked: a lone button gives its own code, a
        // larger set gives Cancel even if it has no Cancel button.
        return codes.size() == 1 ? codes.front() : MsgBoxResult::Cancel;
    }

    FileDialogAnswer fileDialog(const FileDialogRequest &r) override
    {
        QFileDialog dialog(nullptr, r.title, r.initDir);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(!r.save && (r.flags & OpenFlags::FileMustExist) ? QFileDialog::ExistingFile
                                                                           : QFileDialog::AnyFile);
        // Qt's option is the negative of the request's flag, hence the inversion: without
        // OverwritePrompt the dialog replaces silently.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !(r.flags & OpenFlags::OverwritePrompt));
        const QStringList filters = qtNameFilters(r.filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            dialog.selectNameFilter(filters.value(std::max(0, r.filterIndex - 1), filters.first()));
        }
        // One leading dot is dropped, so ".txt" and "txt" both give the suffix "txt".
        if (!r.defaultExt.isEmpty())
            dialog.setDefaultSuffix(QString(r.defaultExt).remove(0, r.defaultExt.startsWith('.') ? 1 : 0));
        if (!r.fileName.isEmpty())
            dialog.selectFile(r.fileName);
        FileDialogAnswer out;
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return out;
        out.accepted = true;
        out.fileName = dialog.selectedFiles().first();
        // Back to 1-based: the third filter has index 2 and is reported as 3. A filter that is not
        // in the list gives -1, which is raised to 0 and reported as 1.
        out.filterIndex = int16_t(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())) + 1);
        return out;
    }

    std::optional<QString> browseFolder(const FolderRequest &r) override
    {
        const QString dir = QFileDialog::getExistingDirectory(nullptr, r.title, r.startDir);
        if (dir.isEmpty())
            return std::nullopt;
        return dir;
    }
};
} // namespace

std::shared_ptr<DialogSeam> makeQtDialogs() { return std::make_shared<QtDialogs>(); }

} // namespace qor::forms
