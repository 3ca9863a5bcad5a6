#pragma once
#include <QString>
#include <QStringList>
#include <vector>
#include <cstdint>
#include <memory>
#include <optional>

// The one seam through which every message box, open/save dialog and folder dialog is shown.
// Production shows Qt's real dialogs. Tests install a ScriptedDialogs that answers from a script
// and records what was shown; a process started under test does the same from files named by
// QOR_DIALOG_ANSWERS (one answer a line) and QOR_DIALOG_RECORD (what was shown, appended as one
// JSON object a line).
namespace qor::forms {

// MsgBox styles and answers, the platform's numbers.
namespace MsgBoxStyle {
inline constexpr int32_t OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
inline constexpr int32_t Critical = 16, Question = 32, Exclamation = 48, Information = 64;
inline constexpr int32_t DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512;
} // namespace MsgBoxStyle
namespace MsgBoxResult {
inline constexpr int16_t OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
} // namespace MsgBoxResult

struct MessageBoxRequest {
    QString text;
    QString title; // already resolved: never empty
    int32_t style = 0;
    int buttonSet() const { return style & 0x7; }
    int icon() const { return style & 0x70; }
    // 1-based position of the default button (the first when the set has fewer buttons).
    int defaultButton() const;
    // The answers of the set's buttons, in their order.
    std::vector<int16_t> buttons() const;
};

// File dialogs: flags are the platform's OFN_ values; the filter is the platform's
// "description|pattern|description|pattern" text.
namespace OpenFlags {
inline constexpr int32_t ReadOnly = 0x1, OverwritePrompt = 0x2, HideReadOnly = 0x4, NoChangeDir = 0x8,
                         AllowMultiSelect = 0x200, PathMustExist = 0x800, FileMustExist = 0x1000,
                         NoReadOnlyReturn = 0x8000, LongNames = 0x200000;
} // namespace OpenFlags

struct FileDialogRequest {
    bool save = false;
    QString title;
    QString filter;
    int16_t filterIndex = 1;
    QString initDir;
    QString fileName;
    QString defaultExt;
    int32_t flags = 0;
};

struct FileDialogAnswer {
    bool accepted = false;
    QString fileName;
    int16_t filterIndex = 1;
};

// Folder browsing: the platform's BIF_ flags.
struct FolderRequest {
    QString title;
    int32_t flags = 0;
    QString startDir;
};

class DialogSeam {
public:
    virtual ~DialogSeam();
    virtual int16_t messageBox(const MessageBoxRequest &request) = 0;
    virtual FileDialogAnswer fileDialog(const FileDialogRequest &request) = 0;
    // nullopt when the user cancelled.
    virtual std::optional<QString> browseFolder(const FolderRequest &request) = 0;
};

// The installed seam: the one a test installed, else the file-scripted one when
// QOR_DIALOG_ANSWERS or QOR_DIALOG_RECORD is set, else Qt's real dialogs.
DialogSeam &dialogs();
// Installs a seam (nullptr restores the default); returns the previous one.
std::shared_ptr<DialogSeam> installDialogs(std::shared_ptr<DialogSeam> seam);
std::shared_ptr<DialogSeam> makeQtDialogs();

// MsgBox: application-modal; an empty title takes the program's title. Answers the platform's
// codes (1 OK, 2 Cancel, 6 Yes, 7 No, ...).
int16_t msgBox(const QString &text, int32_t style = 0, const QString &title = {});

// The program's title (the platform's App.Title): the default title of message boxes.
QString applicationTitle();
void setApplicationTitle(const QString &title);

// "Data (*.dat)|*.dat|All (*.*)|*.*" as Qt name filters ("Data (*.dat) (*.dat)", ...); patterns
// are trimmed ("| *.xif" works).
QStringList qtNameFilters(const QString &filter);

} // namespace qor::forms
