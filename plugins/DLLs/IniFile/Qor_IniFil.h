#pragma once
#include "automation/Dispatch.h"

#include <QString>
#include <cstdint>

// The reader of a plug-in INI file: the device-template list "Device Templates 1.0", the CP index
// sections "<prefix>:DeviceTemplate_<n>" and the registration sections
// "LNS Registration 1.0 :DeviceTemplate_<n>". Every lookup reads the file anew. Integer lookups
// give -1 for a missing or empty entry, text lookups "". Numbers in values are read leniently and
// must fit 16 bits (6). LNS objects are used late-bound by member id.
class QOR_AUTOMATION_CLASS Qor_IniFil : public qor::AutomationObject {
public:
    // The full path of the INI file.
    virtual QString IniFilename() = 0;
    virtual void setIniFilename(const QString &value) = 0;
    // Field 1 of the key strCpName in strSection + ":DeviceTemplate_" + the number of the listed
    // template whose program id equals CurrentDvT's; -1 when there is none.
    virtual int16_t QorIniGetCpIndex10(QString &strCpName, QString &strSection, qor::ObjectRef &CurrentDvT) = 0;
    virtual int16_t QorIniGetNvIndex10(QString &strNvName, QString &strSection, qor::ObjectRef &CurrentDvT) = 0;
    // As QorIniGetCpIndex10, field Position (a Position below 1 becomes 1, written back).
    virtual int16_t QorIniGetXIndex10(QString &strKey, QString &strSection, qor::ObjectRef &CurrentDvT, int16_t *Position = nullptr) = 0;
    // The number in field Position of any key; -1 when the value is empty.
    virtual int16_t QorIniGetIndex(QString &strSection, QString &strKey, int16_t *Position = nullptr) = 0;
    // Field Position of any key's value.
    virtual QString QorIniGetString(QString &strSection, QString &strKey, int16_t *Position = nullptr) = 0;
    // The whole value of any key.
    virtual QString QorIniGetString2(QString &strSection, QString &strKey) = 0;
    // True when the named device has a listed template and a registration entry of that template
    // equals the named LonMark object's index plus 1; then the out-arguments hold the device, its
    // LonMark-object collection and the object. A registration value that is no number raises 13;
    // a CurrentDevs of nothing raises 91 once a registration entry exists.
    virtual qor::VbBool QorIniCheckLmos10(qor::ObjectRef &CurrentDevs, QString &strAppDeviceName, QString &strLonmarkObjectName,
                                          qor::ObjectRef &CurrentDev, qor::ObjectRef &CurrentLmos, qor::ObjectRef &CurrentLmo) = 0;
    // True when the named device's template is listed; CurrentDev receives the device.
    virtual qor::VbBool QorIniCheckDevs10(qor::ObjectRef &CurrentDevs, QString &strAppDeviceName, qor::ObjectRef &CurrentDev) = 0;
    // The whole value of registration entry LnsRegIndex of a template as a number; -1 when empty.
    virtual int16_t QorIniGetLmOIndex10(int16_t &LnsRegIndex, int16_t &DeviceTemplateIndex) = 0;
    // The number of the listed template of the device's template; -1 when it is not listed.
    virtual int16_t QorIniGetDvtIndex10(qor::ObjectRef &AppDevice) = 0;
    // The fields of a device-template entry: program id, template name, XIF file ("" where missing).
    virtual void QorIniReadDvTEntry10(int16_t &DeviceTemplateIndex, QString &ProgramId, QString *DeviceTemplateName = nullptr,
                                      QString *XifFilename = nullptr) = 0;
};
