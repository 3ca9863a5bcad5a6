// The reader of the registry stand-in's text form: a state machine over lines with one handler
// per state. Every fault stops the reading with an error that names the file and the line, and so
// do a line longer than kMaxLineLength and a key deeper than kMaxKeyDepth.
#include "system/RegDocument.h"

#include "automation/VbError.h"
#include "runtime/Cp1252.h"
#include "system/TextLines.h"

#include <QRegularExpression>

namespace qor::sys {

namespace {

// Each handler takes one line, puts what it finds into the document and returns the state for the
// next line. Between lines only m_key and m_continued carry over, so a handler must set them
// before it returns a state that relies on them.
class RegParser {
public:
    RegParser(RegDocument &doc, const QString &origin) : m_doc(doc), m_origin(origin) {}

    void run(const QStringList &lines)
    {
        State state = Header;
        for (const QString &line : lines) {
            // Counted before any check, so that an error names the current line, starting from 1.
            ++m_line;
            if (line.size() > kMaxLineLength)
                fail(QStringLiteral("the line is longer than %1 characters").arg(kMaxLineLength));
            state = handle(state, line);
        }
        // Ending in Header is accepted, so a text of blank lines gives an empty document. Ending
        // in Continuation means that the last value still announced more bytes.
        if (state == Continuation)
            fail(QStringLiteral("the file ends inside a value continued with \"\\\""));
    }

private:
    enum State { Header, Body, Continuation };

    State handle(State state, const QString &line)
    {
        switch (state) {
        case Header: return onHeader(line);
        case Body: return onBody(line);
        case Continuation: return onContinuation(line);
        }
        return state;
    }

    // Skips blank lines before the header but not comments. The header must match in case:
    // "regedit4" is refused.
    State onHeader(const QString &line)
    {
        const QString t = line.trimmed();
        if (t.isEmpty())
            return Header;
        if (t == QLatin1String("REGEDIT4"))
            return Body;
        fail(QStringLiteral("the file does not begin with the header REGEDIT4"));
    }

    State onBody(const QString &line)
    {
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
            return Body;
        if (t.startsWith(QLatin1Char('[')))
            return onKey(t);
        if (t.startsWith(QLatin1Char('"')) || t.startsWith(QLatin1Char('@')))
            return onValue(t);
        fail(QStringLiteral("the line is neither a key, a value nor a comment"));
    }

    // Checks the trimmed line but appends the untrimmed one after a CR LF, so the value keeps its
    // indentation when it is written again. A blank line holds no bytes and ends the value.
    State onContinuation(const QString &line)
    {
        const QString t = line.trimmed();
        checkHexBytes(t);
        m_continued->data += QLatin1String("\r\n") + line;
        return t.endsWith(QLatin1Char('\\')) ? Continuation : Body;
    }

    State onKey(const QString &t)
    {
        // The last "]" closes the name, so "[HKEY_LOCAL_MACHINE\a]b]" names the key a]b.
        const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
        if (close != t.size() - 1)
            fail(close < 0 ? QStringLiteral("the key name has no closing \"]\"")
                           : QStringLiteral("text follows the key name's closing \"]\""));
        const QString path = t.mid(1, close - 1);
        if (path.startsWith(QLatin1Char('-')))
            fail(QStringLiteral("key deletions (\"[-...]\") are not supported"));
        QStringList parts = path.split(QLatin1Char('\\'));
        if (parts.first().compare(QString::fromLatin1(kRegistryRoot), Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("the key '%1' is not below %2").arg(path, QString::fromLatin1(kRegistryRoot)));
        // "[HKEY_LOCAL_MACHINE]" alone leaves no parts, and the values after it go to the root.
        parts.removeFirst();
        if (parts.size() > kMaxKeyDepth)
            fail(QStringLiteral("the key is deeper than %1 keys").arg(kMaxKeyDepth));
        for (const QString &part : parts)
            if (part.isEmpty())
                fail(QStringLiteral("the key '%1' has an empty part").arg(path));
        // A key named twice is continued, not replaced. Creating a key can move its siblings in
        // memory, but m_key is set anew on each key line, before a value line uses it.
        m_key = &m_doc.findOrCreate(parts);
        return Body;
    }

    // Reads a name, "=" and the data. A quoted text is finished here; other data goes to
    // onTypedValue.
    State onValue(const QString &t)
    {
        if (!m_key)
            fail(QStringLiteral("a value stands before the first key"));
        qsizetype pos = 0;
        QString name;
        // "@" leaves the name empty, which is how the key's default value is stored.
        if (t.at(0) == QLatin1Char('@'))
            pos = 1;
        else
            name = readQuoted(t, pos);
        skipBlanks(t, pos);
        if (pos >= t.size() || t.at(pos) != QLatin1Char('='))
            fail(QStringLiteral("the value name is not followed by \"=\""));
        ++pos;
        skipBlanks(t, pos);
        const QString rest = t.mid(pos);
        if (rest.startsWith(QLatin1Char('"'))) {
            qsizetype p = 0;
            // p counts within rest, not within the whole line; only blanks may follow the closing
            // quote.
            const QString data = readQuoted(rest, p);
            if (!rest.mid(p).trimmed().isEmpty())
                fail(QStringLiteral("text follows the value's closing quote"));
            // When a name comes twice in a key, the later data wins at the earlier one's place.
            m_key->setString(name, data);
            return Body;
        }
        return onTypedValue(name, rest);
    }

    // Checks the data's form before touching the key, then stores it undecoded. For
    // "hex(2):41,00,\" the prefix takes 7 characters, the bytes "41,00,\" pass the check, and the
    // trailing "\" leads to Continuation.
    State onTypedValue(const QString &name, const QString &rest)
    {
        static const QRegularExpression dword(QStringLiteral("^dword:[0-9A-Fa-f]{8}$"));
        static const QRegularExpression hex(QStringLiteral("^hex(\\([0-9A-Fa-f]+\\))?:"));
        State next = Body;
        if (rest == QLatin1String("-")) {
            fail(QStringLiteral("value deletions (\"=-\") are not supported"));
        } else if (auto m = hex.match(rest); m.hasMatch()) {
            const QString bytes = rest.mid(m.capturedLength()).trimmed();
            checkHexBytes(bytes);
            next = bytes.endsWith(QLatin1Char('\\')) ? Continuation : Body;
        } else if (!dword.match(rest).hasMatch()) {
            fail(QStringLiteral("the value's data is neither a quoted text, dword: nor hex:"));
        }
        // Looked up first, since add expects a new name. An earlier string value of that name
        // becomes a typed one.
        RegValue *v = m_key->value(name);
        if (!v) {
            v = &m_key->values.add(RegValue{name, false, {}});
        }
        v->isString = false;
        v->data = rest;
        // The pointer holds through the continuation lines because no value or key is added before
        // the state returns to Body.
        m_continued = v;
        return next;
    }

    // "xx,xx,...", optionally ending in "," and "\" (continued on the next line).
    void checkHexBytes(QString bytes)
    {
        // "41,00,\" loses its "\" and splits into 41, 00 and an empty item, which is dropped. Only
        // a last empty item is allowed: "41,,00" is refused, while "hex:" with nothing after it is
        // a value of no bytes.
        if (bytes.endsWith(QLatin1Char('\\')))
            bytes.chop(1);
        QStringList items = bytes.split(QLatin1Char(','));
        if (items.last().trimmed().isEmpty())
            items.removeLast();
        static const QRegularExpression byte(QStringLiteral("^[0-9A-Fa-f]{2}$"));
        for (const QString &item : items)
            if (!byte.match(item.trimmed()).hasMatch())
                fail(QStringLiteral("'%1' is not a hexadecimal byte").arg(item.trimmed()));
    }

    // Reads a quoted text starting at t[pos] == '"'; leaves pos after the closing quote.
    QString readQuoted(const QString &t, qsizetype &pos)
    {
        QString out;
        // The first step passes the opening quote.
        for (++pos; pos < t.size(); ++pos) {
            const QChar c = t.at(pos);
            if (c == QLatin1Char('"')) {
                ++pos;
                return out;
            }
            if (c != QLatin1Char('\\')) {
                out += c;
                continue;
            }
            // A backslash at the end of the line has nothing to escape; the loop ends and the text
            // counts as unclosed.
            if (++pos >= t.size())
                break;
            // The same five escapes that quoted() in RegDocument.cpp writes; another letter stops
            // the reading, so no character is silently lost or changed.
            switch (t.at(pos).unicode()) {
            case '\\': out += QLatin1Char('\\'); break;
            case '"': out += QLatin1Char('"'); break;
            case 'n': out += QLatin1Char('\n'); break;
            case 'r': out += QLatin1Char('\r'); break;
            case '0': out += QChar(0); break;
            default: fail(QStringLiteral("unknown escape \"\\%1\"").arg(t.at(pos)));
            }
        }
        fail(QStringLiteral("a quoted text has no closing quote"));
    }

    // May leave pos at the end of the text, so the caller must check it before reading a
    // character.
    static void skipBlanks(const QString &t, qsizetype &pos)
    {
        while (pos < t.size() && (t.at(pos) == QLatin1Char(' ') || t.at(pos) == QLatin1Char('\t')))
            ++pos;
    }

    // Does not return, which is why handlers can end in a call to it without giving a state.
    [[noreturn]] void fail(const QString &what) const
    {
        raiseError(ErrNo::PathFileAccessError, QStringLiteral("Registry"),
                   QStringLiteral("The registry file '%1' is damaged at line %2: %3").arg(m_origin).arg(m_line).arg(what));
    }

    RegDocument &m_doc;
    QString m_origin;
    int m_line = 0;
    // The key that value lines go to; null until the first key line.
    RegKey *m_key = nullptr;
    // The value that continuation lines extend; meaningful only in the state Continuation.
    RegValue *m_continued = nullptr;
};

} // namespace

RegDocument RegDocument::parse(const QByteArray &bytes, const QString &origin)
{
    // Filled locally, so a fault raises an error and the caller never gets a half-read document.
    RegDocument doc;
    RegParser(doc, origin).run(splitLines(cp1252::decode(bytes)));
    return doc;
}

} // namespace qor::sys
