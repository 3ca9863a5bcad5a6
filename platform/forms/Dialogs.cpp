/*
 * Routes the program's message boxes, file dialogs and folder pickers to one replaceable
 * implementation. Callers go through dialogs(), whose forwarding object announces the modal window
 * and then passes the request to the seam held in installed(). That slot is shared state, filled
 * on first use unless installDialogs() has set it before. The rest turns style numbers into
 * buttons and filter strings into Qt's form.
 */
#include "forms/Dialogs.h"
#include "runtime/App.h"

#include "forms/ModalNotice.h"
#include "forms/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QStringList>

namespace qor::forms {

DialogSeam::~DialogSeam() = default;

// Returns a 1-based position in buttons(). Bits 8 and 9 of style give 0 to 3, so 0x100 means the
// second button; 0x200 with Yes/No asks for a third of two and falls back to 1.
int MessageBoxRequest::defaultButton() const
{
    const int wanted = ((style >> 8) & 0x3) + 1;
    return wanted <= int(buttons().size()) ? wanted : 1;
}

// The order matters, as defaultButton() counts positions in it. An unknown button set gets OK
// alone, so the list is never empty.
std::vector<int16_t> MessageBoxRequest::buttons() const
{
    using namespace MsgBoxResult;
    switch (buttonSet()) {
    case MsgBoxStyle::OKCancel: return {OK, Cancel};
    case MsgBoxStyle::AbortRetryIgnore: return {Abort, Retry, Ignore};
    case MsgBoxStyle::YesNoCancel: return {Yes, No, Cancel};
    case MsgBoxStyle::YesNo: return {Yes, No};
    case MsgBoxStyle::RetryCancel: return {Retry, Cancel};
    default: return {OK};
    }
}

namespace {
// Null means that no seam is chosen yet.
std::shared_ptr<DialogSeam> &installed()
{
    static std::shared_ptr<DialogSeam> seam;
    return seam;
}

std::shared_ptr<DialogSeam> defaultSeam()
{
    // One of the two variables is enough to choose the scripted dialogs.
    if (qEnvironmentVariableIsSet("QOR_DIALOG_ANSWERS") || qEnvironmentVariableIsSet("QOR_DIALOG_RECORD"))
        return std::make_shared<ScriptedDialogs>(qEnvironmentVariable("QOR_DIALOG_ANSWERS"),
                                                 qEnvironmentVariable("QOR_DIALOG_RECORD"));
    return makeQtDialogs();
}

// Held by the caller while it shows: a test may install another seam meanwhile.
std::shared_ptr<DialogSeam> installedSeam()
{
    if (!installed())
        installed() = defaultSeam();
    return installed();
}

// Every dialog passes here: the listeners learn that a modal window opens, then the installed
// seam shows it.
class NoticeSeam : public DialogSeam {
public:
    int16_t messageBox(const MessageBoxRequest &request) override
    {
        ModalNotice::opening();
        return installedSeam()->messageBox(request);
    }
    FileDialogAnswer fileDialog(const FileDialogRequest &request) override
    {
        ModalNotice::opening();
        return installedSeam()->fileDialog(request);
    }
    std::optional<QString> browseFolder(const FolderRequest &request) override
    {
        ModalNotice::opening();
        return installedSeam()->browseFolder(request);
    }
};
} // namespace

// The reference stays valid across installDialogs(), because the seam is looked up anew for each
// dialog.
DialogSeam &dialogs()
{
    static NoticeSeam seam;
    return seam;
}

// Returns null if nothing was installed or shown before; handing that back makes the next dialog
// build the default again.
std::shared_ptr<DialogSeam> installDialogs(std::shared_ptr<DialogSeam> seam)
{
    auto previous = installed();
    installed() = std::move(seam);
    return previous;
}

int16_t msgBox(const QString &text, int32_t style, const QString &title)
{
    MessageBoxRequest r;
    r.text = text;
    r.style = style;
    r.title = title.isEmpty() ? applicationTitle() : title;
    return dialogs().messageBox(r);
}

// One program title for every layer: the one App holds (the executable's name until the program
// sets its own).
QString applicationTitle() { return App::title(); }

void setApplicationTitle(const QString &title) { App::setTitle(title); }

QStringList qtNameFilters(const QString &filter)
{
    QStringList out;
    const QStringList parts = filter.split('|');
    // Takes description and pattern in pairs: "Text|*.txt; *.log|All" gives "Text (*.txt *.log)",
    // and the unpaired "All" is dropped. An empty filter gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &p : parts[i + 1].split(';'))
            if (!p.trimmed().isEmpty())
                patterns << p.trimmed();
        out << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns.join(' '));
    }
    return out;
}

} // namespace qor::forms
