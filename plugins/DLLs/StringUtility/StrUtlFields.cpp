// Field lists and the members that cut, pad and join texts.
#include "StrUtl.h"

#include "Qor_WinUtl.h"

#include "automation/ClassRegistry.h"

#include <optional>

using namespace qor;
using namespace qor::strutl;

QOR_REGISTER_CLASS(StrUtl, "Qor_StringUtility.Qor_StrUtl");

namespace qor::strutl {

void checkLength(const QString &text)
{
    if (text.size() > 32767)
        raiseError(ErrNo::Overflow);
}

namespace {
// The character a separator cuts at; one of any other length does not cut.
std::optional<QChar> cutAt(const QString &separator)
{
    return separator.size() == 1 ? std::optional<QChar>(separator.at(0)) : std::nullopt;
}
} // namespace

QStringList fieldsOf(const QString &text, const QString &separator)
{
    checkLength(text);
    const std::optional<QChar> cut = cutAt(separator);
    if (!cut)
        return {text};
    return text.split(*cut, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString fieldFromFront(const QStringList &fields, int position)
{
    return position >= 1 && position <= fields.size() ? fields.at(position - 1) : QString();
}

QString fieldFromBack(const QStringList &fields, int position)
{
    return position >= 1 && position <= fields.size() ? fields.at(fields.size() - position) : QString();
}

QString fieldOf(const QString &text, const QString &separator, int position, bool fromBack)
{
    checkLength(text);
    const std::optional<QChar> cut = cutAt(separator);
    if (!cut)
        return fieldFromFront({text}, position);
    if (!fromBack) {
        qsizetype begin = 0;
        for (int n = 1; n < position; ++n) {
            const qsizetype at = text.indexOf(*cut, begin);
            if (at < 0)
                return QString();
            begin = at + 1;
        }
        const qsizetype at = text.indexOf(*cut, begin);
        return text.sliced(begin, (at < 0 ? text.size() : at) - begin);
    }
    // The separator before `end`, or -1 (lastIndexOf() would take -1 as "from the end").
    auto before = [&](qsizetype end) { return end == 0 ? qsizetype(-1) : text.lastIndexOf(*cut, end - 1); };
    qsizetype end = text.size();
    for (int n = 1; n < position; ++n) {
        end = before(end);
        if (end < 0)
            return QString();
    }
    const qsizetype at = before(end);
    return text.sliced(at + 1, end - at - 1);
}

} // namespace qor::strutl

namespace {
// The field a field request asks for, counted from the front or from the back, with the position
// and separator corrected and written back to the caller. Programs ask for one field of the same
// values again and again: only it is cut out.
QString requestedField(const QString &text, int16_t *position, QString *separator, bool fromBack)
{
    int16_t pos = position && *position >= 1 ? *position : int16_t(1);
    QString sep = separator && !separator->isEmpty() ? *separator : QStringLiteral(":");
    if (position)
        *position = pos;
    if (separator)
        *separator = sep;
    return fieldOf(text, sep, pos, fromBack);
}

QString fill(const QString &text, const QString &character, int16_t length, bool inFront)
{
    if (character.size() != 1 || text.size() >= length)
        return text;
    QString padding(length - text.size(), character.at(0));
    return inFront ? padding + text : text + padding;
}
} // namespace

bool StrUtl::isMissing(const QString &text)
{
    if (!m_winUtl)
        m_winUtl = createObject<Qor_WinUtl>(QStringLiteral("Qor_WindowsUtility.Qor_WinUtl"));
    Variant value(text);
    return m_winUtl->QorMakeEmpty(value) == Variant(QString());
}

QString StrUtl::QorGetString(QString &Text, int16_t *Position, QString *Separator)
{
    return requestedField(Text, Position, Separator, false);
}

QString StrUtl::QorGetStringFromBack(QString &Text, int16_t *Position, QString *Separator)
{
    return requestedField(Text, Position, Separator, true);
}

QString StrUtl::QorLeftFill(const QString &Text, const QString &Character, int16_t Length)
{
    return fill(Text, Character, Length, true);
}

QString StrUtl::QorRightFill(const QString &Text, const QString &Character, int16_t Length)
{
    return fill(Text, Character, Length, false);
}

QString StrUtl::QorRawToNormal(QString &RawString)
{
    checkLength(RawString);
    QString normal = RawString;
    return normal.remove(QChar('\t'));
}

QString StrUtl::QorGetClassIdString(int16_t &LcaClassId) { return QString::number(LcaClassId); }

QString StrUtl::QorGetCommaValue(QString &CommaString)
{
    checkLength(CommaString);
    QString value = CommaString;
    qsizetype comma = value.indexOf(QChar(','));
    if (comma >= 0)
        value[comma] = QChar('.');
    return value;
}
