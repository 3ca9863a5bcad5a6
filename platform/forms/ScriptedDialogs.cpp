/*
 * Stands in for real dialogs by taking answers from a queue and keeping a record of what was
 * asked. The queue is filled from a file at construction or through the answer methods, and one
 * queue serves all kinds of dialog, so the script must follow the order in which they appear. A
 * dialog first describes itself, then runs onShow, then takes the next answer, and is recorded
 * last.
 */
#include "forms/ScriptedDialogs.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace qor::forms {

namespace {
// Accepts a number from 1 to 7 or a button name in any case. Other text, such as "0" or a path,
// gives no code.
std::optional<int16_t> buttonCode(const QString &text)
{
    static const std::pair<const char *, int16_t> names[] = {
        {"ok", MsgBoxResult::OK}, {"cancel", MsgBoxResult::Cancel}, {"abort", MsgBoxResult::Abort},
        {"retry", MsgBoxResult::Retry}, {"ignore", MsgBoxResult::Ignore}, {"yes", MsgBoxResult::Yes},
        {"no", MsgBoxResult::No}};
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok && n >= 1 && n <= 7)
        return int16_t(n);
    for (const auto &[name, code] : names)
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return code;
    return std::nullopt;
}
// File and folder dialogs know only this word as a cancel. A numeric code queued by answer() would
// be taken as a path.
bool isCancel(const QString &text) { return text.compare(QLatin1String("cancel"), Qt::CaseInsensitive) == 0; }
} // namespace

ScriptedDialogs::ScriptedDialogs(const QString &answersFile, const QString &recordFile) : m_recordFile(recordFile)
{
    if (answersFile.isEmpty())
        return;
    QFile f(answersFile);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return; // no answers: every box takes its default, every dialog is cancelled
    QTextStream in(&f);
    while (!in.atEnd()) {
        // Trimming comes first, so an indented "#" still marks a comment and spaces around a path
        // are lost. A path read from the file has filter index 1.
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            m_answers.push_back({line, 1});
    }
}

void ScriptedDialogs::answer(int16_t code) { m_answers.push_back({QString::number(code), 1}); }
void ScriptedDialogs::answerFile(const QString &path, int16_t filterIndex) { m_answers.push_back({path, filterIndex}); }
void ScriptedDialogs::answerCancel() { m_answers.push_back({QStringLiteral("cancel"), 1}); }

// The shared empty entry gives the reference something to point to when nothing was shown. A
// reference to a real entry holds only until the next dialog is recorded or clear() is called.
const ShownDialog &ScriptedDialogs::last() const
{
    static const ShownDialog none;
    return m_shown.empty() ? none : m_shown.back();
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::next()
{
    if (m_answers.empty())
        return std::nullopt;
    Answer a = m_answers.front();
    m_answers.pop_front();
    return a;
}

int16_t ScriptedDialogs::messageBox(const MessageBoxRequest &r)
{
    ShownDialog d;
    d.kind = QStringLiteral("MsgBox");
    d.text = r.text;
    d.title = r.title;
    d.buttons = r.buttonSet();
    d.icon = r.icon();
    d.defaultButton = r.defaultButton();
    if (onShow)
        onShow(d);
    const auto buttons = r.buttons();
    // The default stands unless the script names a button of this set. The scripted answer is used
    // up either way: a "Yes" meant for a box with only OK is dropped, and the next dialog gets the
    // answer after it.
    int16_t code = buttons[size_t(r.defaultButton() - 1)];
    if (auto a = next())
        if (auto c = buttonCode(a->text); c && std::find(buttons.begin(), buttons.end(), *c) != buttons.end())
            code = *c;
    d.answer = QString::number(code);
    record(d);
    return code;
}

FileDialogAnswer ScriptedDialogs::fileDialog(const FileDialogRequest &r)
{
    ShownDialog d;
    d.kind = r.save ? QStringLiteral("Save") : QStringLiteral("Open");
    d.title = r.title;
    d.filter = r.filter;
    d.filterIndex = r.filterIndex;
    d.initDir = r.initDir;
    d.fileName = r.fileName;
    d.flags = r.flags;
    if (onShow)
        onShow(d);
    FileDialogAnswer out;
    // Taken after onShow, so an answer queued inside that callback can still serve this dialog.
    // "cancel" is used up too, but leaves the result unaccepted.
    if (auto a = next(); a && !isCancel(a->text)) {
        out.accepted = true;
        out.fileName = a->text;
        out.filterIndex = a->filterIndex;
    }
    d.answer = out.accepted ? out.fileName : QStringLiteral("cancel");
    record(d);
    return out;
}

std::optional<QString> ScriptedDialogs::browseFolder(const FolderRequest &r)
{
    ShownDialog d;
    d.kind = QStringLiteral("Folder");
    d.title = r.title;
    d.flags = r.flags;
    d.initDir = r.startDir;
    if (onShow)
        onShow(d);
    std::optional<QString> out;
    if (auto a = next(); a && !isCancel(a->text))
        out = a->text;
    d.answer = out ? *out : QStringLiteral("cancel");
    record(d);
    return out;
}

// The entry is kept in memory even without a record file or when that file cannot be opened.
void ScriptedDialogs::record(ShownDialog d)
{
    m_shown.push_back(d);
    if (m_recordFile.isEmpty())
        return;
    QJsonObject o{{"kind", d.kind}, {"text", d.text}, {"title", d.title}, {"answer", d.answer}};
    if (d.kind == QLatin1String("MsgBox")) {
        o["buttons"] = d.buttons;
        o["icon"] = d.icon;
        o["default"] = d.defaultButton;
    } else {
        o["filter"] = d.filter;
        o["filterIndex"] = d.filterIndex;
        o["initDir"] = d.initDir;
        o["fileName"] = d.fileName;
        o["flags"] = d.flags;
    }
    // Opened anew for each dialog and closed on return, so earlier lines are already written if
    // the process ends later. Compact JSON has no line breaks of its own, which keeps one object
    // to a line.
    QFile f(m_recordFile);
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write(QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace qor::forms
