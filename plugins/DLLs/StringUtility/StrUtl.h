#pragma once
#include "Qor_StrUtl.h"

#include <QStringList>
#include <memory>

class Qor_WinUtl;

class StrUtl : public Qor_StrUtl {
public:
    QString QorPlaceHolder(QString &Format, qor::VariantArray &PlaceHolders) override;
    QString QorGetString(QString &Text, int16_t *Position, QString *Separator) override;
    QString QorGetStringFromBack(QString &Text, int16_t *Position, QString *Separator) override;
    QString QorLeftFill(const QString &Text, const QString &Character, int16_t Length) override;
    QString QorRightFill(const QString &Text, const QString &Character, int16_t Length) override;
    QString QorCharStrToHexStr(QString &CharString) override;
    QString QorCharToHex(QString &Character) override;
    QString QorHexStrToCharStr(QString &HexString) override;
    QString QorHexToChar(QString &HexString) override;
    int32_t QorTabStringToDec(QString &TabString, int16_t &Bytes) override;
    QString QorDecToTabString(int32_t Dec, int16_t &Bytes) override;
    QString QorTabStringToHex(QString &TabString, int16_t &Bytes) override;
    QString QorSepTabString(QString &TabString, int16_t &FromByte, int16_t &ToByte) override;
    QString QorRawToNormal(QString &RawString) override;
    QString QorRawToAscii(const QString &RawString) override;
    QString QorGetClassIdString(int16_t &LcaClassId) override;
    QString QorGetCommaValue(QString &CommaString) override;

private:
    // Whether a text counts as missing, by the window helpers' empty test.
    bool isMissing(const QString &text);
    std::shared_ptr<Qor_WinUtl> m_winUtl; // created on first use
};

// Field lists: a text cut at a one-character separator into fields numbered from 1.
namespace qor::strutl {

// Raises 6 for a text longer than 32,767 characters, the most a 16-bit position can measure.
void checkLength(const QString &text);
// The fields of a text; a separator of any other length than one never matches, so the whole
// text is the one field. Raises 6 as checkLength.
QStringList fieldsOf(const QString &text, const QString &separator);
// Field `position` counted from the front or from the back; "" where there is none.
QString fieldFromFront(const QStringList &fields, int position);
QString fieldFromBack(const QStringList &fields, int position);
// The one field fieldFromFront() or fieldFromBack() would pick of fieldsOf(text, separator), cut
// out alone: a caller that wants one field of a long text does not split all of it.
QString fieldOf(const QString &text, const QString &separator, int position, bool fromBack);

inline const QString kTab = QStringLiteral("\t");

} // namespace qor::strutl
