/*
 * Turns the text of an XIF file into an XifInterface, or raises an error that names the file and,
 * for faults in the body, the line. parseXif reads the file and passes its bytes to parseXifText,
 * which looks for the version line, runs the caller's check, and drops blank lines and lines that
 * begin with "*". The lines left go to XifReader, which expects the program id, then the
 * self-documentation, then VAR and CP records up to the end. That order matters: the
 * self-documentation fills the list of functional blocks against which each record checks its
 * block number.
 */
#include "lns/LnsError.h"
#include "lns/Xif.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <set>
#include <utility>

namespace qor::lns {

namespace {

// A line kept for the body reader. The number is the 1-based position in the file, stored because
// dropping blank and "*" lines shifts the indexes; the text is trimmed and not empty.
struct Line {
    int number;
    QString text;
};

// The body reader: a cursor over the significant lines with one handler per record keyword.
class XifReader {
public:
    XifReader(QString path, std::vector<Line> lines) : m_path(std::move(path)), m_lines(std::move(lines)) {}
    XifInterface read();

private:
    // Being [[noreturn]], this and selfDocError let the callers go on after a failed check as if
    // it had passed, without an else or a return.
    [[noreturn]] void formatError(const Line &l, const QString &why) const
    {
        raiseLns(LnsErr::XifFormat, QStringLiteral("%1, line %2: %3").arg(m_path).arg(l.number).arg(why));
    }
    [[noreturn]] void selfDocError(const Line &l, const QString &why) const
    {
        raiseLns(LnsErr::XifSelfDocumentation, QStringLiteral("%1, line %2: %3").arg(m_path).arg(l.number).arg(why));
    }
    const Line &next(const QString &what)
    {
        if (m_pos >= m_lines.size()) {
            Line end{m_lines.empty() ? 1 : m_lines.back().number + 1, {}};
            raiseLns(LnsErr::XifFormat, QStringLiteral("%1, line %2: the file ends where %3 was expected").arg(m_path).arg(end.number).arg(what));
        }
        return m_lines[m_pos++];
    }
    // Converts every field from index `from` on, not just the `atLeast` that are required, so a
    // stray word at the end of a line is an error even where the caller ignores extra numbers.
    std::vector<int> numbers(const Line &l, const QStringList &fields, int from, int atLeast)
    {
        if (fields.size() - from < atLeast)
            formatError(l, QStringLiteral("%1 numbers expected").arg(atLeast));
        std::vector<int> out;
        for (int i = from; i < fields.size(); ++i) {
            bool ok = false;
            int v = fields[i].toInt(&ok);
            if (!ok)
                formatError(l, QStringLiteral("\"%1\" is not a number").arg(fields[i]));
            out.push_back(v);
        }
        return out;
    }
    void readProgramId(XifInterface &x);
    void readSelfDoc(XifInterface &x);
    void readVar(XifInterface &x, const Line &head, const QStringList &fields);
    void readCp(XifInterface &x, const Line &head, const QStringList &fields);

    QString m_path;
    std::vector<Line> m_lines;
    // Index of the next line to hand out. Only next() advances it, and read() stops when it
    // reaches the end.
    size_t m_pos = 0;
    // What must be unique, for checks in constant time per record.
    std::set<QString> m_blockNames;
    std::map<std::pair<int, int>, QString> m_nvMembers; // (block, member) -> NV name
    std::map<std::pair<int, int>, QString> m_cpItems;   // (block, item) -> CP name
};

// Runs of blanks count as one separator, and leading ones give no empty field, so a line with any
// visible text yields at least one field.
QStringList fieldsOf(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

// The id is stored in upper case, so files that differ only in the case of its digits give the
// same programId. At least one number must follow it on the line.
void XifReader::readProgramId(XifInterface &x)
{
    const Line &l = next(QStringLiteral("the program id"));
    QStringList f = fieldsOf(l.text);
    static const QRegularExpression pid(QStringLiteral("^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){7}$"));
    if (f.isEmpty() || !pid.match(f[0]).hasMatch())
        formatError(l, QStringLiteral("a program id of eight hexadecimal bytes separated by \":\" was expected"));
    x.programId = f[0].toUpper();
    x.nodeParameters = numbers(l, f, 1, 1);
}

// Reads the block names from one quoted line; the closing quote may be absent. For example
// "&3.1@0Node;5Lamp" gives Node at index 0 and Lamp at index 1, and those indexes are the block
// numbers in VAR and CP records. The profile number before each name is required but not kept.
void XifReader::readSelfDoc(XifInterface &x)
{
    const Line &l = next(QStringLiteral("the node self-documentation"));
    QString text = l.text;
    if (!text.startsWith('"'))
        formatError(l, QStringLiteral("the node self-documentation string was expected"));
    text = text.mid(1);
    if (text.endsWith('"'))
        text.chop(1);
    static const QRegularExpression head(QStringLiteral("^&\\d+\\.\\d+@(.*)$"));
    auto m = head.match(text);
    if (!m.hasMatch())
        selfDocError(l, QStringLiteral("the node self-documentation must begin with \"&\", a version and \"@\""));
    static const QRegularExpression block(QStringLiteral("^\\d+([A-Za-z_][A-Za-z0-9_]*)$"));
    // split() keeps empty pieces, so a trailing ";" or nothing at all after the "@" fails the
    // block pattern. At least one block is therefore present once this loop is done.
    for (const QString &b : m.captured(1).split(';')) {
        auto bm = block.match(b.trimmed());
        if (!bm.hasMatch())
            selfDocError(l, QStringLiteral("\"%1\" is not a functional block (profile number and name)").arg(b));
        if (!m_blockNames.insert(bm.captured(1)).second)
            selfDocError(l, QStringLiteral("the functional block \"%1\" appears twice").arg(bm.captured(1)));
        x.blocks.push_back(bm.captured(1));
    }
}

// A VAR record spans several lines in fixed order: the head, the flags, the self-documentation,
// the type, and then one line per field. Nothing is added to x until the whole record has passed
// its checks.
void XifReader::readVar(XifInterface &x, const Line &head, const QStringList &fields)
{
    if (fields.size() != 6)
        formatError(head, QStringLiteral("VAR needs a name and five numbers"));
    XifNv nv;
    nv.name = fields[1];
    // Called for its check alone: the fields must be integers, but their values are not kept.
    numbers(head, fields, 2, 4);
    const Line &flags = next(QStringLiteral("the flags of %1").arg(nv.name));
    std::vector<int> f = numbers(flags, fieldsOf(flags.text), 0, 2);
    if (f[1] != 0 && f[1] != 1)
        formatError(flags, QStringLiteral("the direction must be 0 (input) or 1 (output)"));
    nv.direction = f[1] ? QStringLiteral("output") : QStringLiteral("input");
    const Line &doc = next(QStringLiteral("the self-documentation of %1").arg(nv.name));
    static const QRegularExpression nvDoc(QStringLiteral("^\"@(\\d+)\\|(\\d+)\"?$"));
    auto m = nvDoc.match(doc.text);
    if (!m.hasMatch())
        selfDocError(doc, QStringLiteral("the self-documentation of %1 must read \"@block|member\"").arg(nv.name));
    nv.objectIndex = m.captured(1).toInt();
    nv.member = m.captured(2).toInt();
    // No test for a negative index is needed here, because the pattern above admits digits only.
    if (nv.objectIndex >= int(x.blocks.size()))
        selfDocError(doc, QStringLiteral("%1 names the functional block %2, which does not exist").arg(nv.name).arg(nv.objectIndex));
    if (nv.member < 1)
        selfDocError(doc, QStringLiteral("the member number of %1 must be 1 or more").arg(nv.name));
    const Line &type = next(QStringLiteral("the type of %1").arg(nv.name));
    QStringList tf = fieldsOf(type.text);
    if (tf.size() != 3 || tf[1] != QLatin1String("*"))
        formatError(type, QStringLiteral("the type line must read: type number, \"*\", field count"));
    // The "*" is left out of the list, so index 1 of the result is the field count. The type
    // number must be an integer but is then dropped.
    int count = numbers(type, {tf[0], tf[2]}, 0, 2)[1];
    if (count < 1 || count > 64)
        formatError(type, QStringLiteral("the field count must be 1 to 64"));
    for (int i = 0; i < count; ++i) {
        const Line &field = next(QStringLiteral("field %1 of %2").arg(i + 1).arg(nv.name));
        int size = numbers(field, fieldsOf(field.text), 0, 1)[0];
        if (size < 1 || size > 31)
            formatError(field, QStringLiteral("a field size must be 1 to 31 bytes"));
        // The size of the NV is the sum over its fields: three fields of 2, 1 and 1 bytes add 4.
        nv.size += size;
    }
    // try_emplace leaves an existing entry alone, so on a clash `at` still holds the earlier NV,
    // which the message can name. Inputs and outputs of a block share one numbering.
    if (const auto [at, added] = m_nvMembers.try_emplace({nv.objectIndex, nv.member}, nv.name); !added)
        formatError(doc, QStringLiteral("%1 and %2 have the same member number").arg(at->second, nv.name));
    x.nvs.push_back(nv);
}

// A CP record is the head line, with all its numbers, and one line of default bytes.
void XifReader::readCp(XifInterface &x, const Line &head, const QStringList &fields)
{
    if (fields.size() != 6)
        formatError(head, QStringLiteral("CP needs a name and four numbers"));
    XifCp cp;
    cp.name = fields[1];
    std::vector<int> n = numbers(head, fields, 2, 4);
    cp.objectIndex = n[0];
    cp.item = n[1];
    cp.size = n[2];
    cp.elements = n[3];
    // Unlike the index in a VAR record, this one comes from toInt(), which accepts a minus sign,
    // so the lower bound must be tested before the index is used.
    if (cp.objectIndex < 0 || cp.objectIndex >= int(x.blocks.size()))
        selfDocError(head, QStringLiteral("%1 names the functional block %2, which does not exist").arg(cp.name).arg(cp.objectIndex));
    if (cp.item < 1 || cp.size < 1 || cp.size > 255 || cp.elements < 1 || cp.elements > 255)
        formatError(head, QStringLiteral("item 1 or more, size 1 to 255 and elements 1 to 255 expected"));
    if (const auto [at, added] = m_cpItems.try_emplace({cp.objectIndex, cp.item}, cp.name); !added)
        formatError(head, QStringLiteral("%1 and %2 have the same item number").arg(at->second, cp.name));
    const Line &value = next(QStringLiteral("the default value of %1").arg(cp.name));
    for (const QString &h : fieldsOf(value.text)) {
        // The length is tested first, so "5" and "005" are refused although both would convert.
        bool ok = h.size() == 2;
        int b = ok ? h.toInt(&ok, 16) : 0;
        if (!ok)
            formatError(value, QStringLiteral("\"%1\" is not a hexadecimal byte").arg(h));
        cp.defaultRaw.append(char(uint8_t(b)));
    }
    // The defaults must fill every element: size 2 with 3 elements needs exactly 6 bytes. The
    // limits of 255 above keep the product within an int.
    if (cp.defaultRaw.size() != cp.size * cp.elements)
        formatError(value, QStringLiteral("%1 needs %2 default bytes, not %3").arg(cp.name).arg(cp.size * cp.elements).arg(cp.defaultRaw.size()));
    x.cps.push_back(cp);
}

XifInterface XifReader::read()
{
    XifInterface x;
    readProgramId(x);
    readSelfDoc(x);
    while (m_pos < m_lines.size()) {
        const Line &l = next(QStringLiteral("a record"));
        // f[0] below relies on the line filter in parseXifText: a line without text would give an
        // empty list.
        QStringList f = fieldsOf(l.text);
        if (f[0] == QLatin1String("VAR"))
            readVar(x, l, f);
        else if (f[0] == QLatin1String("CP"))
            readCp(x, l, f);
        else
            formatError(l, QStringLiteral("\"%1\" does not begin a record (VAR or CP)").arg(f[0]));
    }
    return x;
}

[[noreturn]] void notXif(const QString &path, const QString &why)
{
    raiseLns(LnsErr::XifNotXif, QStringLiteral("%1 is not a XIF file: %2.").arg(path, why));
}

// Tries three spellings of the extension, since file names may be case-sensitive.
// completeBaseName() cuts only the last suffix, so "lamp.v2.xif" looks for "lamp.v2.xfb".
bool hasXfb(const QFileInfo &xif)
{
    for (const char *ext : {".xfb", ".XFB", ".Xfb"})
        if (QFileInfo::exists(xif.absolutePath() + '/' + xif.completeBaseName() + QLatin1String(ext)))
            return true;
    return false;
}

} // namespace

XifInterface parseXif(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        raiseLns(LnsErr::XifOther, QStringLiteral("The file '%1' cannot be read.").arg(path));
    // The .xfb check is passed as a callback so that it runs between header and body: a wrong
    // version is reported before a missing .xfb file, and a missing .xfb file before any error in
    // the records.
    return parseXifText(file.readAll(), path, [&path] {
        if (!hasXfb(QFileInfo(path)))
            raiseLns(LnsErr::XifNoXfb, QStringLiteral("There is no .xfb file beside '%1'.").arg(path));
    });
}

XifInterface parseXifText(const QByteArray &bytes, const QString &path, const std::function<void()> &afterVersion)
{
    if (bytes.contains('\0'))
        notXif(path, QStringLiteral("it holds binary data"));
    // Latin-1 maps each byte to one character, so decoding cannot fail. The "\r" of Windows line
    // ends stays here and goes with trimmed() below.
    const QStringList raw = QString::fromLatin1(bytes).split('\n');

    // Header: free wording up to the version line.
    static const QRegularExpression versionLine(QStringLiteral("^(\\d+)\\.(\\d+)$"));
    int i = 0;
    QString version;
    // The first line among the first 40 that consists of two numbers and a dot decides: "4.1" is
    // accepted, while "5.0" ends the search with an error.
    for (; i < raw.size() && i < 40; ++i) {
        QString t = raw[i].trimmed();
        auto m = versionLine.match(t);
        if (m.hasMatch()) {
            int major = m.captured(1).toInt();
            if (major < 3 || major > 4)
                notXif(path, QStringLiteral("version %1 is not read").arg(t));
            version = t;
            // Steps past the version line, since the break skips the loop's own increment and the
            // body loop goes on from i.
            ++i;
            break;
        }
    }
    if (version.isEmpty())
        notXif(path, QStringLiteral("no version line"));
    if (afterVersion)
        afterVersion();

    std::vector<Line> lines;
    for (; i < raw.size(); ++i) {
        QString t = raw[i].trimmed();
        // Only a leading "*" marks a line to drop. The type line of a VAR record has its "*" in
        // second place and is kept.
        if (!t.isEmpty() && !t.startsWith('*'))
            lines.push_back(Line{i + 1, t});
    }
    XifInterface x = XifReader(path, std::move(lines)).read();
    x.version = version;
    return x;
}

} // namespace qor::lns
