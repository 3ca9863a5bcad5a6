/*
 * Turns the text form of a string table into a map in one pass over its lines, then answers
 * lookups by number from that map. Parsing stops at the first damaged line by raising, so a caller
 * gets a complete table or none.
 */
#include "system/StringTable.h"

#include "automation/VbError.h"

#include <QList>

namespace qor::sys {

StringTable StringTable::parse(const QByteArray &utf8, const QString &origin)
{
    StringTable table;
    std::map<int, int> lineOf;
    const QList<QByteArray> lines = utf8.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        auto fail = [&](const QString &what) {
            raiseError(ErrNo::InvalidCall, QStringLiteral("Resources"),
                       QStringLiteral("The string table '%1' is damaged at line %2: %3").arg(origin).arg(i + 1).arg(what));
        };
        // The digits are scanned by hand to find where the text begins. A lone "-" leaves toInt
        // nothing to convert, so that line fails too.
        qsizetype end = line.startsWith('-') ? 1 : 0;
        while (end < line.size() && line.at(end) >= '0' && line.at(end) <= '9')
            ++end;
        bool ok = false;
        const int id = line.left(end).toInt(&ok);
        if (!ok)
            fail(QStringLiteral("the line does not begin with a number"));
        if (id < -32768 || id > 32767)
            fail(QStringLiteral("the number %1 is outside -32768 to 32767").arg(id));
        if (end < line.size() && line.at(end) != '\t' && line.at(end) != ' ')
            fail(QStringLiteral("the number is not followed by a TAB or a blank"));
        if (auto [it, added] = lineOf.emplace(id, i + 1); !added)
            fail(QStringLiteral("the number %1 was given at line %2 already").arg(id).arg(it->second));
        // Skips exactly one separator, so "7", two blanks and "a" keep one leading blank. A line
        // holding only "7" gives an empty text.
        table.m_entries[id] = QString::fromUtf8(line.mid(end + 1));
    }
    return table;
}

std::optional<QString> StringTable::find(int id) const
{
    auto it = m_entries.find(id);
    if (it == m_entries.end())
        return std::nullopt;
    return it->second;
}

} // namespace qor::sys
