#pragma once
#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

// A string table: texts keyed by 16-bit numbers. Its text form (UTF-8, one entry a line):
//
//   # a comment line
//   1410	is too high¦is too low
//   1420 One or more values read are out of range !¶¶Please check the red marked values.
//
// A line is the number, one TAB or blank, and the text exactly as it stands up to the end of the
// line (a CR before the line feed is dropped). Nothing in the text is interpreted: "¦", "|", "¶",
// "%1" and "%%" are stored as they are, and the callers give them their meaning. Blank lines and
// lines beginning with "#" are skipped.
namespace qor::sys {

class StringTable {
public:
    // Reads the text form; `origin` names it in error messages. A line that does not begin with a
    // number, a number outside -32768..32767 or a number given twice raises run-time error 5 whose
    // description names the origin and the line.
    static StringTable parse(const QByteArray &utf8, const QString &origin);

    std::optional<QString> find(int id) const;
    size_t size() const { return m_entries.size(); }

private:
    std::map<int, QString> m_entries;
};

} // namespace qor::sys
