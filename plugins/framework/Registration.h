#pragma once
#include "automation/VbBool.h"

#include <QString>
#include <cstdint>

// Registering the plug-in with the LNS project the host has open: as a component application of
// every LonMark object that the INI file's registration entries name.
namespace qor::framework {

// Makes sure the plug-in's component application Name exists on LonMark object
// LonMarkObjectNumber of the device template with ProgramId (imported from XifFile through the
// template library when ImportAllowed and the project lacks it), with this program's values.
// True when it exists afterwards with every value that starts the plug-in set. A failure while
// finding the template is shown in a message of its own.
VbBool LcaAddComponentAppEx(const QString &Name, const QString &Description, const QString &Version,
                            const QString &DeviceTemplateName, const QString &ProgramId, VbBool ImportAllowed,
                            const QString &XifFile, int16_t LonMarkObjectNumber);

// The registration run over the INI file's device templates and their registration entries, in
// the open system gSystem. True when at least one entry was found and every registration of it
// succeeded; every entry is handled even after a failure. Failures of the INI reader go to the
// caller.
VbBool RunRegistration(const QString &Name, const QString &Description);

// Writes the program's LCA plug-in registry entry through the registry library. Failures go to
// the error manager; the library's own result is not looked at.
void Register();

} // namespace qor::framework
