// Finding a CP object through the INI file.
#include "CpAccess.h"

#include "LibraryRef.h"
#include "SessionState.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"

#include "Qor_IniFil.h"

namespace qor::framework {

namespace {
constexpr DispId kLonMarkObjectCps = 10, kCpsItem = 4;
constexpr int16_t kNotListed = -1;
} // namespace

// Asks the INI library for the CP's index and then takes that item from the object's collection.
// Cp is assigned in one place only, so every path that finds no index leaves the caller's
// reference as it was.
void FetchCp(const QString &CpName, const QString &Section, ObjectRef &LonMarkObject, ObjectRef &Cp, VbBool *Found)
{
    traced({QStringLiteral("M_PlugIn"), QStringLiteral("FetchCp"), QStringLiteral("[M_PlugIn] Public Sub FetchCp()")},
           [&](auto &f) {
               ObjectRef cps;
               // Starts as not listed, so if the lookup step fails and the frame continues, the
               // code takes the same path as for a missing entry.
               int16_t index = kNotListed;
               f.step(2, [&] { cps = object(LonMarkObject).get(kLonMarkObjectCps).toObject(); });
               f.step(3, [&] {
                   // The library call gets local copies, as the parameters are const.
                   QString name = CpName, section = Section;
                   index = library(plugIn().gIniFil).QorIniGetCpIndex10(name, section, plugIn().gDeviceTemplate);
               });
               if (index != kNotListed) {
                   f.step(4, [&] {
                       Args key{Variant(index)};
                       Cp = object(cps).get(kCpsItem, key).toObject();
                   });
                   f.step(4, [&] {
                       if (Found)
                           *Found = VbTrue;
                   });
                   return;
               }
               f.step(5, [&] {
                   // Raised inside a step so that the frame handles it as an error of statement 5,
                   // with the CP's name in the text.
                   if (!Found)
                       raiseError(ErrNo::UserError, {}, QStringLiteral("INI - File Error : ") + CpName);
               });
               f.step(6, [&] {
                   if (Found)
                       *Found = VbFalse;
               });
           });
}

} // namespace qor::framework
