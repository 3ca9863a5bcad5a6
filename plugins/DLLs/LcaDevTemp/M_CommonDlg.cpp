#include "M_CommonDlg.h"

#include "LcaDvtDialogs.h"

#include "automation/VbError.h"

#include <QFileInfo>

namespace qor::lcadvt {

namespace {
constexpr int kBufferChars = 1024;
const QChar kNul(u'\0');

// The filter in the record's form: every "|" and ":" a NUL, and two NULs at the end.
QString recordFilter(const QString &filter)
{
    QString converted = filter;
    for (QChar &c : converted)
        if (c == QLatin1Char('|') || c == QLatin1Char(':'))
            c = kNul;
    return converted + kNul + kNul;
}

// The pairs of a filter in the record's form, up to the first empty description.
std::vector<std::pair<QString, QString>> filterPairs(const QString &filter)
{
    std::vector<std::pair<QString, QString>> pairs;
    const QStringList parts = filter.split(kNul);
    for (qsizetype i = 0; i + 1 < parts.size() && !parts.at(i).isEmpty(); i += 2)
        pairs.emplace_back(parts.at(i), parts.at(i + 1));
    return pairs;
}

void checkBuffer(const QString &text)
{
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
    int32_t flags = Flags & ~(OFN_ENABLEHOOK | OFN_ENABLETEMPLATE);
    if (MustExist)
        flags |= OFN_FILEMUSTEXIST;
    if (MultiSelect)
        flags |= OFN_ALLOWMULTISELECT;
    if (ReadOnly)
        flags |= OFN_READONLY;
    if (HideReadOnly)
        flags |= OFN_HIDEREADONLY;

    OpenFileRequest request{FileName, filterPairs(converted), FilterIndex, InitialDir, DialogTitle, DefaultExt,
                            bool(MustExist), bool(MultiSelect), bool(ReadOnly), bool(HideReadOnly)};
    const std::optional<OpenFileAnswer> answer = openFileDialog(request);
    if (!answer) {
        FileName = FileTitle = Filter = QString();
        Flags = 0;
        FilterIndex = -1;
        return VbFalse;
    }
    flags = answer->readOnly ? (flags | OFN_READONLY) : (flags & ~OFN_READONLY);
    FileName = answer->fileName;
    FileTitle = QFileInfo(answer->fileName).fileName();
    Flags = flags;
    FilterIndex = answer->filterIndex;
    Filter = GetFilterPart(converted, FilterIndex);
    ReadOnly = VbBool::fromBool(flags & OFN_READONLY);
    return VbTrue;
}

QString GetFilterPart(const QString &Filter, int32_t Index)
{
    const auto pairs = filterPairs(Filter);
    if (Index < 1 || Index > int32_t(pairs.size()))
        return QString();
    const auto &[description, pattern] = pairs.at(size_t(Index - 1));
    return description + kNul + pattern;
}

} // namespace qor::lcadvt
