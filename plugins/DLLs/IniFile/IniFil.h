#pragma once
#include "Qor_IniFil.h"

#include <memory>

class Qor_StrUtl;
class Qor_WinUtl;

class IniFil : public Qor_IniFil {
public:
    QString IniFilename() override { return m_iniFilename; }
    void setIniFilename(const QString &value) override { m_iniFilename = value; }
    int16_t QorIniGetCpIndex10(QString &strCpName, QString &strSection, qor::ObjectRef &CurrentDvT) override;
    int16_t QorIniGetNvIndex10(QString &strNvName, QString &strSection, qor::ObjectRef &CurrentDvT) override;
    int16_t QorIniGetXIndex10(QString &strKey, QString &strSection, qor::ObjectRef &CurrentDvT, int16_t *Position) override;
    int16_t QorIniGetIndex(QString &strSection, QString &strKey, int16_t *Position) override;
    QString QorIniGetString(QString &strSection, QString &strKey, int16_t *Position) override;
    QString QorIniGetString2(QString &strSection, QString &strKey) override;
    qor::VbBool QorIniCheckLmos10(qor::ObjectRef &CurrentDevs, QString &strAppDeviceName, QString &strLonmarkObjectName,
                                  qor::ObjectRef &CurrentDev, qor::ObjectRef &CurrentLmos, qor::ObjectRef &CurrentLmo) override;
    qor::VbBool QorIniCheckDevs10(qor::ObjectRef &CurrentDevs, QString &strAppDeviceName, qor::ObjectRef &CurrentDev) override;
    int16_t QorIniGetLmOIndex10(int16_t &LnsRegIndex, int16_t &DeviceTemplateIndex) override;
    int16_t QorIniGetDvtIndex10(qor::ObjectRef &AppDevice) override;
    void QorIniReadDvTEntry10(int16_t &DeviceTemplateIndex, QString &ProgramId, QString *DeviceTemplateName,
                              QString *XifFilename) override;

private:
    // One value: the key followed by `index` when that is not 0; "" for a missing file, section
    // or key; cut to 254 characters.
    QString readIniValue(const QString &section, const QString &key, int index);
    // Entry n of the device-template list.
    QString templateEntry(int n);
    // The registration value j of template n.
    QString registration(int n, int j);
    // Field `position` of a value cut at ",", the position corrected and written back.
    QString field(QString value, int16_t *position);
    // A value's leading number as a 16-bit integer (0 without one, 6 beyond 16 bits).
    static int16_t number(const QString &text);
    // Whether a value counts as missing, by the window helpers' empty test.
    bool isMissing(const QString &value);
    // The number of the listed template whose program id equals the template's, or 0.
    int listedTemplate(qor::ObjectRef &deviceTemplate);
    // The index in the template's index section, or -1.
    int16_t templateIndex(const QString &key, const QString &section, qor::ObjectRef &deviceTemplate, int16_t *position);

    Qor_StrUtl &strUtl();

    QString m_iniFilename;
    std::shared_ptr<Qor_StrUtl> m_strUtl; // created on first use
    std::shared_ptr<Qor_WinUtl> m_winUtl; // created on first use
};

// The members of the LNS objects that the reader uses.
namespace qor::lnsmember {
inline constexpr DispId kCount = 1;               // both collections
inline constexpr DispId kLmoItem = 4;             // LonMark-object collection: item by name
inline constexpr DispId kDeviceItem = 8;          // application-device collection: item by name
inline constexpr DispId kDeviceInterface = 9;     // application device: its interface object
inline constexpr DispId kTemplateProgramId = 12;  // device template: program id
inline constexpr DispId kDeviceTemplate = 16;     // application device: its template
inline constexpr DispId kLmoIndex = 22;           // LonMark object: its index
} // namespace qor::lnsmember
