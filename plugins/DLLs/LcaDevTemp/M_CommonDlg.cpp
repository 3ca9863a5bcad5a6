/*
 * Runs an open-file dialog for callers that pass their settings by reference and get the answer
 * back in the same variables. The filter text is first brought into a NUL-separated form, then
 * regrouped into description and pattern pairs for the dialog. After the dialog the same converted
 * text yields the chosen pair. Acceptance and cancelling both overwrite parameters, so a caller
 * must refill them before calling again.
 */
#include "M_CommonDlg.h"

#include "automation/VbError.h"
#include "forms/Dialogs.h"

#include <QFileInfo>

namespace qor::lcadvt {

namespace {
constexpr int kBufferChars = 1024;
const QChar kNul(u'\0');

// The filter in the record's form: every "|" and ":" a NUL, and two NULs at the end.
QString recordFilter(const QString &filter)
{
    // "(*.xif)| *.xif" becomes "(*.xif)", NUL, " *.xif", NUL, NUL.
    QString converted = filter;
    for (QChar &c : converted)
        if (c == QLatin1Char('|') || c == QLatin1Char(':'))
            c = kNul;
    return converted + kNul + kNul;
}

// The pairs of a filter in the record's form, up to the first empty description.
QStringList filterPairs(const QString &filter)
{
    QStringList pairs;
    const QStringList parts = filter.split(kNul);
    // The closing NULs yield empty parts, and the first one in a description's place ends the
    // loop. The bound i + 1 drops a description without a pattern.
    for (qsizetype i = 0; i + 1 < parts.size() && !parts.at(i).isEmpty(); i += 2)
        pairs << parts.at(i) + QLatin1Char('|') + parts.at(i + 1);
    return pairs;
}

void checkBuffer(const QString &text)
{
    // Exactly 1024 characters still pass. The check runs before the dialog opens and before any
    // parameter changes.
    if (text.size() > kBufferChars)
        raiseError(ErrNo::InvalidCall);
}
} // namespace

VbBool ShowOpenDialog(QString &FileName, QString &FileTitle, VbBool &MustExist, VbBool &MultiSelect, VbBool &ReadOnly,
                      VbBool &HideReadOnly, QString &Filter, int32_t &FilterIndex, QString &InitialDir, QString &DialogTitle,
                      QString &DefaultExt, int32_t &Owner, int32_t &Flags)
{
    checkBuffer(FileName);
    checkBuffer(FileTitle);
    (void)Owner; // the dialog is modal to the whole program here
    const QString converted = recordFilter(Filter);
    // Hook and template bits are cleared since neither is handed to the dialog.
    int32_t flags = Flags & ~(OFN_ENABLEHOOK | OFN_ENABLETEMPLATE);
    if (MustExist)
        flags |= OFN_FILEMUSTEXIST;
    if (MultiSelect)
        flags |= OFN_ALLOWMULTISELECT;
    if (ReadOnly)
        flags |= OFN_READONLY;
    if (HideReadOnly)
        flags |= OFN_HIDEREADONLY;

    forms::FileDialogRequest request;
    request.title = DialogTitle;
    request.filter = filterPairs(converted).join(QLatin1Char('|'));
    request.filterIndex = int16_t(FilterIndex);
    request.initDir = InitialDir;
    request.fileName = FileName;
    request.defaultExt = DefaultExt;
    request.flags = flags;
    const forms::FileDialogAnswer answer = forms::dialogs().fileDialog(request);
    if (!answer.accepted) {
        // Cancelling also empties the caller's Filter and sets FilterIndex to -1.
        FileName = FileTitle = Filter = QString();
        Flags = 0;
        FilterIndex = -1;
        return VbFalse;
    }
    FileName = answer.fileName;
    FileTitle = QFileInfo(answer.fileName).fileName();
    Flags = flags;
    FilterIndex = answer.filterIndex;
    Filter = GetFilterPart(converted, FilterIndex);
    ReadOnly = VbBool::fromBool(flags & OFN_READONLY);
    return VbTrue;
}

QString GetFilterPart(const QString &Filter, int32_t Index)
{
    const QStringList pairs = filterPairs(Filter);
    // Index counts from 1; 0, negative or too large values give an empty string.
    if (Index < 1 || Index > int32_t(pairs.size()))
        return QString();
    // The pair comes back in the NUL form: index 1 of the example gives "(*.xif)", NUL, " *.xif".
    return QString(pairs.at(Index - 1)).replace(QLatin1Char('|'), kNul);
}

} // namespace qor::lcadvt
