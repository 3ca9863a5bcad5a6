/*
 * Value texts are turned into bytes and back, in decimal or hexadecimal fields separated by TABs.
 * The format name is first mapped to a ValueFormat, which then selects the parser or the
 * rendering. Decimal input must match the size exactly, whereas hexadecimal input may be shorter
 * and is filled up.
 */
#include "lns/RawFormat.h"

#include "lns/LnsError.h"

#include <QStringList>

namespace qor::lns {

namespace {
[[noreturn]] void invalid(const QString &text, const QString &why)
{
    QString shown = text;
    shown.replace('\t', QStringLiteral("\\t")).replace(QChar(0), QStringLiteral("\\0"));
    raiseLns(LnsErr::InvalidValue, QStringLiteral("The value text \"%1\" is refused: %2.").arg(shown, why));
}

// The text "1\t44" with size 2 gives the bytes 01 2C. A TAB at the end adds an empty field and so
// fails the count, and spaces around a number are accepted.
QByteArray parseDecimal(const QString &text, int size)
{
    const QStringList fields = text.split('\t');
    if (fields.size() != size)
        invalid(text, QStringLiteral("%1 fields where %2 are needed").arg(fields.size()).arg(size));
    QByteArray out;
    out.reserve(size);
    for (const QString &f : fields) {
        bool ok = false;
        int v = f.trimmed().toInt(&ok, 10);
        if (!ok)
            invalid(text, QStringLiteral("\"%1\" is not a number").arg(f));
        if (v < 0 || v > 255)
            invalid(text, QStringLiteral("%1 is outside 0 to 255").arg(v));
        out.append(char(uint8_t(v)));
    }
    return out;
}

QByteArray parseHex(QString text, int size)
{
    // The NULs must go first, since they may hide the last TAB. Only one TAB is removed; a second
    // one leaves an empty field, which is refused.
    while (text.endsWith(QChar(0)))
        text.chop(1);
    if (text.endsWith('\t'))
        text.chop(1);
    QByteArray out;
    if (!text.isEmpty()) {
        for (const QString &f : text.split('\t')) {
            bool ok = false;
            int v = f.size() == 2 ? f.toInt(&ok, 16) : -1;
            if (!ok)
                invalid(text, QStringLiteral("\"%1\" is not two hexadecimal digits").arg(f));
            out.append(char(uint8_t(v)));
        }
    }
    // This test also keeps the padding length below from going negative. The text "01\t" with size
    // 2 becomes 01 00, and an empty text becomes all zero bytes.
    if (out.size() > size)
        invalid(text, QStringLiteral("%1 bytes where %2 fit").arg(out.size()).arg(size));
    out.append(QByteArray(size - out.size(), '\0'));
    return out;
}
} // namespace

ValueFormat formatOf(const QString &format)
{
    if (format.compare(QLatin1String("RAW"), Qt::CaseInsensitive) == 0)
        return ValueFormat::Raw;
    if (format.compare(QLatin1String("RAW_HEX"), Qt::CaseInsensitive) == 0)
        return ValueFormat::RawHex;
    return ValueFormat::Default;
}

QString formatValue(const QByteArray &bytes, ValueFormat format)
{
    QString out;
    if (format == ValueFormat::RawHex) {
        // The cast to uint8_t keeps bytes from 80 upwards from being rendered as negative numbers
        // where char is signed.
        for (char c : bytes)
            out += QStringLiteral("%1\t").arg(uint8_t(c), 2, 16, QLatin1Char('0')).toUpper();
        return out;
    }
    for (int i = 0; i < bytes.size(); ++i) {
        if (i)
            out += '\t';
        out += QString::number(uint8_t(bytes[i]));
    }
    return out;
}

QByteArray parseValue(const QString &text, ValueFormat format, int size)
{
    return format == ValueFormat::RawHex ? parseHex(text, size) : parseDecimal(text, size);
}

} // namespace qor::lns
