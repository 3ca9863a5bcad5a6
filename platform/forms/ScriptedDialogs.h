#pragma once
#include "forms/Dialogs.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace qor::forms {

// What a dialog showed, as a test reads it back.
struct ShownDialog {
    QString kind; // "MsgBox", "Open", "Save", "Folder"
    QString text;
    QString title;
    int buttons = 0;       // the button set (0 OK, 1 OK/Cancel, 4 Yes/No, ...)
    int icon = 0;          // 0, 16, 32, 48, 64
    int defaultButton = 1; // 1-based
    QString filter;
    int16_t filterIndex = 0;
    QString initDir;
    QString fileName;
    int32_t flags = 0;
    QString answer; // the code answered, the chosen path, or "cancel"
};

// A seam that answers from a script and records what was shown. An unscripted message box
// answers its default button; an unscripted file or folder dialog is cancelled.
// Built from files (the process-level form): the answers are read from `answersFile` (one a
// line: a code, a button name such as "Yes", "cancel", or a path; "#" starts a comment) and every
// shown dialog is appended to `recordFile` as one JSON object a line.
class ScriptedDialogs : public DialogSeam {
public:
    ScriptedDialogs() = default;
    ScriptedDialogs(const QString &answersFile, const QString &recordFile);

    void answer(int16_t code);
    void answerFile(const QString &path, int16_t filterIndex = 1);
    void answerCancel();
    // Runs while a dialog is "open" (the place of the modal loop), before its answer is taken.
    std::function<void(const ShownDialog &)> onShow;

    const std::vector<ShownDialog> &shown() const { return m_shown; }
    const ShownDialog &last() const;
    void clear() { m_shown.clear(); }
    size_t pendingAnswers() const { return m_answers.size(); }

    int16_t messageBox(const MessageBoxRequest &request) override;
    FileDialogAnswer fileDialog(const FileDialogRequest &request) override;
    std::optional<QString> browseFolder(const FolderRequest &request) override;

private:
    struct Answer {
        QString text; // as scripted
        int16_t filterIndex = 1;
    };
    std::optional<Answer> next();
    void record(ShownDialog d);
    std::deque<Answer> m_answers;
    std::vector<ShownDialog> m_shown;
    QString m_recordFile;
};

} // namespace qor::forms
