#pragma once
#include "automation/Dispatch.h"

#include <QString>
#include <cstdint>

// String helpers: placeholders, field lists, padding, hexadecimal texts and the tab strings in
// which raw LNS values travel ("1\t2" is the two-byte value 258, most significant byte first).
// Numbers in texts are read leniently: blanks ignored wherever they stand, the longest leading
// number (sign, fraction, exponent, or "&H" and hex digits), "." as the decimal point, no number
// reads 0. Texts of more than 32,767 characters raise 6 where a member measures them.
class QOR_AUTOMATION_CLASS Qor_StrUtl : public qor::AutomationObject {
public:
    // Fills "%1", "%2", ... with the elements in storage order, whatever the lower bound; filling
    // stops at the first element whose placeholder is missing. "%%" stands for "%". Supports up
    // to nine elements: "%1" also matches the start of "%10".
    virtual QString QorPlaceHolder(QString &Format, qor::VariantArray &PlaceHolders) = 0;
    // Field Position (from 1) of Text cut at the one-character Separator, counted from the front.
    // A Position below 1 becomes 1, an empty Separator ":"; both are written back when given.
    virtual QString QorGetString(QString &Text, int16_t *Position = nullptr, QString *Separator = nullptr) = 0;
    // As QorGetString, counted from the end.
    virtual QString QorGetStringFromBack(QString &Text, int16_t *Position = nullptr, QString *Separator = nullptr) = 0;
    // Text padded with the one character Character to Length, in front or behind.
    virtual QString QorLeftFill(const QString &Text, const QString &Character, int16_t Length) = 0;
    virtual QString QorRightFill(const QString &Text, const QString &Character, int16_t Length) = 0;
    // Lower-case hexadecimal codes of every character ("AB" gives "4142").
    virtual QString QorCharStrToHexStr(QString &CharString) = 0;
    // Two upper-case hexadecimal digits of one character; "" for anything else.
    virtual QString QorCharToHex(QString &Character) = 0;
    // The characters of a hexadecimal text, two digits each ("4142" gives "AB").
    virtual QString QorHexStrToCharStr(QString &HexString) = 0;
    // The character of a hexadecimal code of at most two digits; "" for longer texts and failures.
    virtual QString QorHexToChar(QString &HexString) = 0;
    // The value of the last Bytes fields of a tab string; 6 beyond the 32-bit range.
    virtual int32_t QorTabStringToDec(QString &TabString, int16_t &Bytes) = 0;
    // Dec as a tab string of Bytes bytes; Bytes of 5 or more raises 6.
    virtual QString QorDecToTabString(int32_t Dec, int16_t &Bytes) = 0;
    // The first Bytes fields of a tab string as two upper-case hexadecimal digits each.
    virtual QString QorTabStringToHex(QString &TabString, int16_t &Bytes) = 0;
    // Fields FromByte to ToByte of a tab string, joined with TAB; 5 when FromByte > ToByte.
    virtual QString QorSepTabString(QString &TabString, int16_t &FromByte, int16_t &ToByte) = 0;
    // RawString without its TAB characters.
    virtual QString QorRawToNormal(QString &RawString) = 0;
    // The text of a tab string of character codes, up to the first code below 1; the umlauts of
    // the DOS code pages become their ANSI letters.
    virtual QString QorRawToAscii(const QString &RawString) = 0;
    // LcaClassId as an integer text.
    virtual QString QorGetClassIdString(int16_t &LcaClassId) = 0;
    // CommaString with its first "," turned into ".".
    virtual QString QorGetCommaValue(QString &CommaString) = 0;
};
