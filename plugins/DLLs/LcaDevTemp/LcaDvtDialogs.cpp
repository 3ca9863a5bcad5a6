/*
 * Shows a message box or an open-file dialog, either through a function set beforehand or through
 * the Qt window. msgBox() and openFileDialog() look at their hook on each call, so a hook set or
 * emptied later takes effect at once. The Qt versions translate between the platform's style
 * numbers and 1-based filter indexes on one side and Qt's buttons, icons and lists on the other.
 */
#include "LcaDvtDialogs.h"

#include "runtime/App.h"

#include <QFileDialog>
#include <QMessageBox>

namespace qor::lcadvt {

namespace {
// A static inside the function is constructed at the first call, so it is ready even if used while
// other globals are being initialised. The reference lets the setter replace it.
MessageBoxFn &messageBoxHook()
{
    static MessageBoxFn fn;
    return fn;
}
OpenFileFn &openFileHook()
{
    static OpenFileFn fn;
    return fn;
}

QMessageBox::Icon iconOf(int32_t style)
{
    // The mask cuts out the icon part: style 49 (1 + 48) gives 48, a warning.
    switch (style & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int16_t realMessageBox(const QString &prompt, int32_t style, const QString &title)
{
    // The low three bits select the buttons: 49 & 7 is 1, OK and Cancel. Other button sets get OK
    // alone.
    const bool withCancel = (style & 7) == vbOKCancel;
    QMessageBox box(iconOf(style), title.isEmpty() ? App::title() : title, prompt,
                    withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? vbOK : vbCancel;
}

std::optional<OpenFileAnswer> realOpenFileDialog(const OpenFileRequest &r)
{
    QFileDialog dialog(nullptr, r.title, r.initialDir);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // multiSelect is tested first and takes precedence over mustExist.
    dialog.setFileMode(r.multiSelect ? QFileDialog::ExistingFiles : r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList nameFilters;
    for (const auto &[description, pattern] : r.filters)
        nameFilters << QStringLiteral("%1 (%2)").arg(description, QString(pattern).replace(QLatin1Char(';'), QLatin1Char(' ')));
    dialog.setNameFilters(nameFilters);
    if (r.filterIndex >= 1 && r.filterIndex <= nameFilters.size())
        dialog.selectNameFilter(nameFilters.at(r.filterIndex - 1));
    dialog.setDefaultSuffix(r.defaultExt.startsWith(QLatin1Char('.')) ? r.defaultExt.mid(1) : r.defaultExt);
    if (!r.fileName.isEmpty())
        dialog.selectFile(r.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The index is counted from 1 again; a name filter not found in the list gives -1 + 1 = 0. Of
    // several selected files the first is returned.
    return OpenFileAnswer{dialog.selectedFiles().first(), int32_t(nameFilters.indexOf(dialog.selectedNameFilter()) + 1), r.readOnly};
}
} // namespace

void setMessageBox(MessageBoxFn fn) { messageBoxHook() = std::move(fn); }
void setOpenFileDialog(OpenFileFn fn) { openFileHook() = std::move(fn); }

int16_t msgBox(const QString &prompt, int32_t style, const QString &title)
{
    return messageBoxHook() ? messageBoxHook()(prompt, style, title) : realMessageBox(prompt, style, title);
}

std::optional<OpenFileAnswer> openFileDialog(const OpenFileRequest &request)
{
    return openFileHook() ? openFileHook()(request) : realOpenFileDialog(request);
}

} // namespace qor::lcadvt
