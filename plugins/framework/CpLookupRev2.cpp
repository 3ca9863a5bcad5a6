// Finding a CP object through the INI file, in the second revision: the LonMark object is asked
// for its CP only when the INI file lists one.
#include "CpAccessRev2.h"

#include "LibraryRef.h"
#include "SessionState.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"

#include "Qor_IniFil.h"

namespace qor::framework::rev2 {

namespace {
constexpr DispId kLonMarkObjectCps = 10;
constexpr int16_t kNotListed = -1;
} // namespace

void FetchCp(const QString &CpName, const QString &Section, ObjectRef &LonMarkObject, ObjectRef &Cp, VbBool *Found)
{
    traced({QStringLiteral("M_PlugIn"), QStringLiteral("FetchCp"), QStringLiteral("[M_PlugIn] Public Sub FetchCp()")},
           [&](auto &f) {
               int16_t index = kNotListed;
               f.step(1, [&] {
                   QString name = CpName, section = Section;
                   index = library(plugIn().gIniFil).QorIniGetCpIndex10(name, section, plugIn().gDeviceTemplate);
               });
               if (index == kNotListed) {
                   f.step(2, [&] {
                       if (!Found)
                           raiseError(ErrNo::UserError, {}, QStringLiteral("INI - File Error : ") + CpName);
                       *Found = VbFalse;
                   });
                   return;
               }
               f.step(3, [&] {
                   ObjectRef cps = object(LonMarkObject).get(kLonMarkObjectCps).toObject();
                   Cp = object(cps).item(Variant(index)).toObject();
               });
               f.step(4, [&] {
                   if (Found)
                       *Found = VbTrue;
               });
           });
}

} // namespace qor::framework::rev2
