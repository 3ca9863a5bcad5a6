#pragma once
#include "automation/Dispatch.h"

#include <QString>
#include <cstdint>

// Adds a device template to the device-template collection of an open LNS project by importing
// a XIF file (its XFB file beside it). While the XIF file is missing it asks the user to look for
// it; an import that fails is explained in the library's own message, in English (language base
// 1000) or German (2000), and the half-made template is removed again.
class QOR_AUTOMATION_CLASS Qor_LcaDvt : public qor::AutomationObject {
public:
    // True (-1) means the template was NOT added: an empty name, the user gave up looking for
    // the file, the template could not be created, or the import failed. False (0) means it was
    // added and DeviceTemplate holds it. DeviceTemplate receives the new template as soon as it
    // is created, also when the import then fails. Raises nothing; messages tell the user.
    virtual qor::VbBool QorLcaAddDeviceTemplate(qor::ObjectRef &DeviceTemplateCollection, QString &DeviceTemplateName,
                                                QString &XifPath, qor::ObjectRef &DeviceTemplate) = 0;
    // The language base added to a message number: 1000 English (the start value), 2000 German.
    virtual int16_t LcaDevTempLanguage() = 0;
    virtual void LcaDevTempLanguage(int16_t Value) = 0;
};
