// The registration run over the INI file's device templates and registration entries.
#include "Registration.h"

#include "LibraryRef.h"
#include "SessionState.h"

#include "runtime/App.h"

#include "Qor_FilUtl.h"
#include "Qor_IniFil.h"
#include "Qor_WinUtl.h"

namespace qor::framework {

namespace {
constexpr int16_t kNoEntry = -1;

bool isEmptyField(const QString &text)
{
    // The library call takes a Variant, so the text is wrapped in a local one first.
    Variant v(text);
    return library(plugIn().gWinUtl).QorMakeEmpty(v).toString().isEmpty();
}
} // namespace

VbBool RunRegistration(const QString &Name, const QString &Description)
{
    M_PlugInState &s = plugIn();
    // Both flags span all templates. With no entry allOk stays false; results true, false, true
    // also give false, because only the very first entry sets it to true.
    bool firstEntry = true;
    bool allOk = false;
    for (int16_t n = 1;; ++n) {
        QString programId, templateName, xifFile;
        library(s.gIniFil).QorIniReadDvTEntry10(n, programId, &templateName, &xifFile);
        // An import needs both a template name and an XIF file; without either, the entry is still
        // registered, but with ImportAllowed false.
        bool importAllowed = !isEmptyField(templateName) && !isEmptyField(xifFile);
        if (importAllowed)
            xifFile = library(s.gFilUtl).QorGetAbsolutePath(App::path(), xifFile);
        // The first template number without a program ID ends the run, so templates numbered after
        // a gap are not reached.
        if (isEmptyField(programId))
            break;
        // Entry numbers start again at 1 for each template, and kNoEntry (-1) ends that template's
        // list only.
        for (int16_t j = 1;; ++j) {
            int16_t lonMarkObject = library(s.gIniFil).QorIniGetLmOIndex10(j, n);
            if (lonMarkObject == kNoEntry)
                break;
            if (firstEntry) {
                firstEntry = false;
                allOk = true;
            }
            if (!LcaAddComponentAppEx(Name, Description, s.gVersion, templateName, programId,
                                      VbBool::fromBool(importAllowed), xifFile, lonMarkObject)
                     .isTrue())
                allOk = false;
        }
    }
    return VbBool::fromBool(allOk);
}

} // namespace qor::framework
