// Characters as hexadecimal codes of the ANSI code page and back.
#include "StrUtl.h"

#include "runtime/Cp1252.h"
#include "runtime/Hex.h"
#include "runtime/NumberReaders.h"
#include "runtime/Numbers.h"

using namespace qor;
using namespace qor::strutl;

QString StrUtl::QorCharToHex(QString &Character)
{
    if (Character.size() != 1)
        return QString();
    return rt::hexByte(cp1252::toCode(Character.at(0)));
}

QString StrUtl::QorCharStrToHexStr(QString &CharString)
{
    checkLength(CharString);
    QString hex;
    hex.reserve(CharString.size() * 2);
    for (QChar c : CharString) {
        QString one(c);
        hex += QorCharToHex(one);
    }
    // The single-character member answers in capitals, "5A" for Z; only the whole string is
    // lowered, to "5a".
    return hex.toLower();
}

QString StrUtl::QorHexToChar(QString &HexString)
{
    if (HexString.size() > 2)
        return QString();
    try {
        // Reading stops at the first character that is no hexadecimal digit, so "4G" gives 4. Both
        // "" and "zz" give code 0, hence a one-character text holding NUL, not an empty one.
        int32_t code = rt::toInt32(rt::readLeadingNumber(QStringLiteral("&H") + HexString));
        if (code < 0 || code > 255)
            return QString();
        return QString(cp1252::toChar(uint8_t(code)));
    } catch (const VbError &) {
        return QString();
    }
}

QString StrUtl::QorHexStrToCharStr(QString &HexString)
{
    checkLength(HexString);
    QString chars;
    for (qsizetype pos = 0; pos < HexString.size(); pos += 2) {
        // An odd length leaves a single digit for the last step, read as a code of its own:
        // "41424" gives 41, 42 and 4.
        QString pair = HexString.mid(pos, 2);
        chars += QorHexToChar(pair);
    }
    return chars;
}
