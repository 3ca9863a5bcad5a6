#include "system/ProfileReader.h"

#include "runtime/Cp1252.h"
#include "system/ParsedFileCache.h"
#include "system/TextLines.h"

#include <vector>

namespace qor::sys {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\v') || c == QLatin1Char('\f');
}

QStringView trimBlanks(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s.at(b)))
        ++b;
    while (e > b && isBlank(s.at(e - 1)))
        --e;
    return s.sliced(b, e - b);
}

// Compared in place: a plug-in looks up dozens of values, each through every line of the file.
bool sameName(QStringView a, QStringView b)
{
    a = trimBlanks(a);
    b = trimBlanks(b);
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (cp1252::upper(a[i]) != cp1252::upper(b[i]))
            return false;
    return true;
}

// What one line of the file is.
struct Line {
    enum Kind { Blank, Comment, Section, Entry } kind = Blank;
    QString name;  // section or key name
    QString value; // raw text after "=" (entries)
};

Line classify(const QString &raw)
{
    const QString t = trimBlanks(raw).toString();
    if (t.isEmpty())
        return {};
    if (t.startsWith(QLatin1Char(';')))
        return {Line::Comment, {}, {}};
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
        if (close > 0)
            return {Line::Section, t.mid(1, close - 1), {}};
    }
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {Line::Entry, t, {}};
    return {Line::Entry, t.left(eq), t.mid(eq + 1)};
}

QString cleanValue(const QString &raw)
{
    QString v = trimBlanks(raw).toString();
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')))
        v = v.mid(1, v.size() - 2);
    return v;
}

QString bufferText(QString s)
{
    const qsizetype nul = s.indexOf(QChar(0));
    if (nul >= 0)
        s.truncate(nul);
    s.truncate(kProfileValueMax);
    return s;
}

// The file's text: code page 1252, unless a UTF-8 byte-order mark says that an editor saved it as
// UTF-8; the mark itself is no part of the first line.
QString decodeProfile(const QByteArray &bytes)
{
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    if (bytes.startsWith(utf8Mark))
        return QString::fromUtf8(bytes.mid(utf8Mark.size()));
    return cp1252::decode(bytes);
}

// The search through the file's lines: outside any section, in another section, in the wanted
// section, or done.
class ProfileSearch {
public:
    ProfileSearch(const QString &section, const QString &key) : m_section(section), m_key(key) {}

    // Feeds one line; returns true once the key is found.
    bool feed(const Line &line)
    {
        switch (line.kind) {
        case Line::Blank:
        case Line::Comment: break;
        case Line::Section: m_state = sameName(line.name, m_section) ? InWanted : InOther; break;
        case Line::Entry:
            if (m_state == InWanted && sameName(line.name, m_key)) {
                m_value = cleanValue(line.value);
                m_state = Found;
            }
            break;
        }
        return m_state == Found;
    }
    const QString &value() const { return m_value; }

private:
    enum State { NoSection, InOther, InWanted, Found } m_state = NoSection;
    QString m_section;
    QString m_key;
    QString m_value;
};

std::vector<Line> parseProfile(const QByteArray &bytes)
{
    std::vector<Line> lines;
    for (const QString &line : splitLines(decodeProfile(bytes)))
        lines.push_back(classify(line));
    return lines;
}

} // namespace

QString getProfileString(const QString &section, const QString &key, const QString &defaultValue,
                         const QString &filePath)
{
    // A plug-in asks for dozens of values of its INI file in a row.
    static ParsedFileCache<std::vector<Line>> profiles(parseProfile);
    const auto lines = profiles.get(filePath);
    if (!lines)
        return bufferText(defaultValue);
    ProfileSearch search(section, key);
    for (const Line &line : *lines)
        if (search.feed(line))
            return bufferText(search.value());
    return bufferText(defaultValue);
}

} // namespace qor::sys
