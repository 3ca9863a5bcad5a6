// The LCA plug-in registry entry, written when the user asks for it in the install window.
#include "Registration.h"

#include "LibraryRef.h"
#include "M_Resources.h"
#include "PlugInSettings.h"
#include "SessionState.h"

#include "automation/ErrorFrame.h"

#include "Qor_LcaReg.h"

namespace qor::framework {

// Steps 1 to 8 hand the entry's values one by one to the shared gLcaReg object, and step 9
// registers what it has been given, so a new value belongs before step 9. The step numbers
// identify the failing call in an error report.
void Register()
{
    traced({QStringLiteral("M_LcaPlugIn"), QStringLiteral("Register"), QStringLiteral("[M_LcaPlugIn] Public Sub Register()")},
           [&](auto &f) {
               M_PlugInState &s = plugIn();
               f.step(1, [&] { library(s.gLcaReg).QorLcaRegistryPlugInName(plugInSettings().projectName); });
               // Together with the project name of step 1 this gives the same identity as
               // PlugInSettings::classIdentity(), projectName + ".Application"; the two have to
               // stay in agreement.
               f.step(2, [&] { library(s.gLcaReg).QorLcaRegistryApplicationObject(QStringLiteral("Application")); });
               f.step(3, [&] { library(s.gLcaReg).QorLcaRegistryDescription(gLoadResString(1801)); });
               f.step(4, [&] { library(s.gLcaReg).QorLcaRegistryLcaVersion(QStringLiteral("1.50")); });
               f.step(5, [&] { library(s.gLcaReg).QorLcaRegistryManufacturerName(gLoadResString(1802)); });
               f.step(6, [&] { library(s.gLcaReg).QorLcaRegistryName(gLoadResString(1800)); });
               f.step(7, [&] { library(s.gLcaReg).QorLcaRegistryScope(QStringLiteral("4")); });
               // gVersion comes from the session state, so it must be filled before Register runs.
               f.step(8, [&] { library(s.gLcaReg).QorLcaRegistryVersion(s.gVersion); });
               f.step(9, [&] { library(s.gLcaReg).QorLcaRegistryRegister(); });
           });
}

} // namespace qor::framework
