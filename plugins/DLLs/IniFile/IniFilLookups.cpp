// Lookups of values, indexes and device-template entries.
#include "IniFil.h"

#include "Qor_StrUtl.h"
#include "Qor_WinUtl.h"
#include "SkippingFailures.h"

#include "automation/ClassRegistry.h"
#include "runtime/NumberReaders.h"
#include "runtime/Numbers.h"
#include "system/ProfileReader.h"

using namespace qor;

QOR_REGISTER_CLASS(IniFil, "Qor_IniFile.Qor_IniFil");

namespace {
const QString kTemplates = QStringLiteral("Device Templates 1.0");
const QString kTemplateKey = QStringLiteral("DeviceTemplate_");
// Appended to the caller's section text, which must bring its own blank before the colon: "Lamp
// CPs 1.0 " becomes "Lamp CPs 1.0 :DeviceTemplate_1".
const QString kIndexSuffix = QStringLiteral(":DeviceTemplate_");
} // namespace

Qor_StrUtl &IniFil::strUtl()
{
    if (!m_strUtl)
        m_strUtl = createObject<Qor_StrUtl>(QStringLiteral("Qor_StringUtility.Qor_StrUtl"));
    return *m_strUtl;
}

// This test separates the result -1 (nothing there) from 0 (text without a leading number), so
// callers apply it before they convert.
bool IniFil::isMissing(const QString &value)
{
    if (!m_winUtl)
        m_winUtl = createObject<Qor_WinUtl>(QStringLiteral("Qor_WindowsUtility.Qor_WinUtl"));
    Variant v(value);
    return m_winUtl->QorMakeEmpty(v) == Variant(QString());
}

// Taking field 1 with NUL as the separator keeps the text up to the first NUL. Index 0 stands for
// "no number", so numbered entries have to start at 1.
QString IniFil::readIniValue(const QString &section, const QString &key, int index)
{
    QString fullKey = index != 0 ? key + QString::number(index) : key;
    QString buffer = sys::getProfileString(section, fullKey, QString(), m_iniFilename);
    int16_t first = 1;
    QString nul(QChar(0));
    return strUtl().QorGetString(buffer, &first, &nul);
}

QString IniFil::templateEntry(int n) { return readIniValue(kTemplates, kTemplateKey, rt::checkedInt16(n)); }

// Template 1, value 2 is key "LNS_Reg_2" in section "LNS Registration 1.0 :DeviceTemplate_1".
QString IniFil::registration(int n, int j)
{
    return readIniValue(QStringLiteral("LNS Registration 1.0 :DeviceTemplate_") + QString::number(n),
                        QStringLiteral("LNS_Reg_"), rt::checkedInt16(j));
}

// Takes the value by copy, so that temporaries can be passed on as the modifiable argument. A null
// position selects the first field.
QString IniFil::field(QString value, int16_t *position)
{
    QString comma = QStringLiteral(",");
    return strUtl().QorGetString(value, position, &comma);
}

// "2.5" gives 2, "abc" gives 0 and "40000" raises Overflow.
int16_t IniFil::number(const QString &text) { return rt::toInt16(rt::readLeadingNumber(text)); }

// Entries are numbered from 1 without gaps: the first empty one ends the search, and later ones
// are not reached. An empty list returns before deviceTemplate is touched, so a template of
// nothing raises only when there is an entry to compare.
int IniFil::listedTemplate(ObjectRef &deviceTemplate)
{
    std::optional<QString> programId; // asked of LNS once, when the first entry is compared
    for (int n = 1;; ++n) {
        QString entry = templateEntry(n);
        if (entry.isEmpty())
            return 0;
        if (!programId)
            programId = object(deviceTemplate).get(lnsmember::kTemplateProgramId).toString();
        if (field(entry, nullptr) == *programId) // exact, with case and blanks
            return n;
    }
}

int16_t IniFil::templateIndex(const QString &key, const QString &section, ObjectRef &deviceTemplate, int16_t *position)
{
    int n = listedTemplate(deviceTemplate);
    if (n == 0)
        return -1;
    QString value = readIniValue(section + kIndexSuffix + QString::number(n), key, 0);
    // Tested on the whole value, not on the field: with "3,7,9" and position 4 the field is empty
    // and the result is 0, not -1.
    if (isMissing(value))
        return -1;
    return number(field(value, position));
}

int16_t IniFil::QorIniGetCpIndex10(QString &strCpName, QString &strSection, ObjectRef &CurrentDvT)
{
    return templateIndex(strCpName, strSection, CurrentDvT, nullptr);
}

// The same lookup as for CPs; only the section that the caller passes makes the difference.
int16_t IniFil::QorIniGetNvIndex10(QString &strNvName, QString &strSection, ObjectRef &CurrentDvT)
{
    return templateIndex(strNvName, strSection, CurrentDvT, nullptr);
}

int16_t IniFil::QorIniGetXIndex10(QString &strKey, QString &strSection, ObjectRef &CurrentDvT, int16_t *Position)
{
    return templateIndex(strKey, strSection, CurrentDvT, Position);
}

// Takes the section name as it stands, with no template search and no suffix.
int16_t IniFil::QorIniGetIndex(QString &strSection, QString &strKey, int16_t *Position)
{
    QString value = readIniValue(strSection, strKey, 0);
    if (isMissing(value))
        return -1;
    return number(field(value, Position));
}

QString IniFil::QorIniGetString(QString &strSection, QString &strKey, int16_t *Position)
{
    return field(readIniValue(strSection, strKey, 0), Position);
}

QString IniFil::QorIniGetString2(QString &strSection, QString &strKey) { return readIniValue(strSection, strKey, 0); }

int16_t IniFil::QorIniGetLmOIndex10(int16_t &LnsRegIndex, int16_t &DeviceTemplateIndex)
{
    // The arguments change places here: registration() wants the template first, then the entry.
    QString value = registration(DeviceTemplateIndex, LnsRegIndex);
    if (isMissing(value))
        return -1;
    return number(value);
}

void IniFil::QorIniReadDvTEntry10(int16_t &DeviceTemplateIndex, QString &ProgramId, QString *DeviceTemplateName,
                                  QString *XifFilename)
{
    QString entry = templateEntry(DeviceTemplateIndex);
    int16_t position = 1;
    // The position is set anew for each field because the call may write a corrected one back.
    ProgramId = field(entry, &(position = 1));
    if (DeviceTemplateName)
        *DeviceTemplateName = field(entry, &(position = 2));
    if (XifFilename)
        *XifFilename = field(entry, &(position = 3));
}

// Ends at an empty program id, where listedTemplate ends at an empty entry. The device is asked
// for its id only once, after a first listed id has been read, so an empty list gives -1 without
// touching AppDevice.
int16_t IniFil::QorIniGetDvtIndex10(ObjectRef &AppDevice)
{
    std::optional<QString> deviceProgramId;
    for (int n = 1;; ++n) {
        int16_t index = rt::checkedInt16(n);
        QString programId;
        QorIniReadDvTEntry10(index, programId, nullptr, nullptr);
        if (programId.isEmpty())
            return -1;
        if (!deviceProgramId) {
            ObjectRef deviceTemplate = object(AppDevice).get(lnsmember::kDeviceTemplate).toObject();
            deviceProgramId = object(deviceTemplate).get(lnsmember::kTemplateProgramId).toString();
        }
        if (programId == *deviceProgramId)
            return index;
    }
}
