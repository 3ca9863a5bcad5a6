/*
 * Converts between Windows-1252 bytes and UTF-16 text, one unit per byte, and changes letter case
 * within that character set. Decoding and encoding share one table for 0x80 to 0x9F; elsewhere
 * byte and code are equal. Characters outside the set are encoded as "?", while case changes leave
 * them as they are.
 */
#include "runtime/Cp1252.h"
#include "automation/VbError.h"

namespace qor::cp1252 {

namespace {
// 0x80..0x9F; zero means "same code as the byte" (the five undefined positions).
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Searches the table backwards: U+2019 stands at index 18 and gives 0x92. The undefined positions
// hold their own code, so byte 0x81 survives decoding and encoding. Returns -1 for a character
// outside the set.
int codeOf(QChar c)
{
    char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return 0x80 + i;
    return -1;
}
} // namespace

QChar toChar(uint8_t code)
{
    if (code >= 0x80 && code <= 0x9F)
        return QChar(kHigh[code - 0x80]);
    return QChar(char16_t(code));
}

uint8_t toCode(QChar c)
{
    int code = codeOf(c);
    return code < 0 ? uint8_t('?') : uint8_t(code);
}

bool canEncode(QChar c) { return codeOf(c) >= 0; }

int16_t asc(const QString &text)
{
    if (text.isEmpty())
        raiseError(ErrNo::InvalidCall);
    return toCode(text.front());
}

QString chr(int code)
{
    if (code < 0 || code > 255)
        raiseError(ErrNo::InvalidCall);
    return QString(toChar(uint8_t(code)));
}

// Whole texts are converted into a buffer of their final size: every file the programs read or
// write passes through here.
QString decode(const QByteArray &bytes)
{
    QString s(bytes.size(), Qt::Uninitialized);
    QChar *out = s.data();
    for (char b : bytes)
        *out++ = toChar(uint8_t(b));
    return s;
}

QByteArray encode(const QString &text)
{
    // A character stored as a surrogate pair takes two units and so becomes two question marks.
    QByteArray b(text.size(), Qt::Uninitialized);
    char *out = b.data();
    for (QChar c : text)
        *out++ = char(toCode(c));
    return b;
}

QChar upper(QChar c)
{
    char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z')
        return QChar(char16_t(u - 32));
    // Capitals lie 32 below their small letters here, but 0xF7 is the division sign. 0xFF is left
    // to the switch, as its capital is U+0178; 0xDF has no capital in the set and stays.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
        return QChar(char16_t(u - 32));
    switch (u) {
    case 0x0161: return QChar(char16_t(0x0160));
    case 0x0153: return QChar(char16_t(0x0152));
    case 0x017E: return QChar(char16_t(0x017D));
    case 0x00FF: return QChar(char16_t(0x0178));
    default: return c;
    }
}

QChar lower(QChar c)
{
    char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        return QChar(char16_t(u + 32));
    // 0xD7 is the multiplication sign, not a letter.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7)
        return QChar(char16_t(u + 32));
    switch (u) {
    case 0x0160: return QChar(char16_t(0x0161));
    case 0x0152: return QChar(char16_t(0x0153));
    case 0x017D: return QChar(char16_t(0x017E));
    case 0x0178: return QChar(char16_t(0x00FF));
    default: return c;
    }
}

// Works unit by unit, so the length never changes, unlike full Unicode rules, which turn U+00DF
// into "SS".
QString upper(const QString &s)
{
    QString r(s);
    for (QChar &c : r)
        c = upper(c);
    return r;
}

QString lower(const QString &s)
{
    QString r(s);
    for (QChar &c : r)
        c = lower(c);
    return r;
}

} // namespace qor::cp1252
