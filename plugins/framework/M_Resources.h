#pragma once
#include "automation/Variant.h"
#include "automation/VbBool.h"
#include "forms/Picture.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qor::forms {
class Form;
}

// The program's texts and pictures by number, and the localisation of forms from the numbers in
// their Tags. In an entry, "¦" separates alternative parts (numbered from 1) and "¶" is a line
// break; "%1" to "%9" are filled by the caller.
namespace qor::framework {

// Part Part of entry Id + gLanguageOffset, line breaks resolved, through the program's string
// loader (PlugInSettings::loadResString). A Part of 0 selects the first part and is written back
// as 1; a Part beyond the entry's parts gives "".
QString gLoadResString(int16_t Id, int16_t &Part);
// The framework's loader: never fails; a missing entry or any other failure gives the text built
// so far, normally "".
QString gLoadResStringIgnoringErrors(int16_t Id, int16_t &Part);
// The loader of the programs that report what they cannot load: a missing entry (the resources'
// own missing-string error) or any other failure goes to the error manager ("M_Main",
// "gLoadResString"), which decides how the loading goes on; left there, the text is "".
QString gLoadResStringReportingErrors(int16_t Id, int16_t &Part);
// The same for a part given by value.
QString gLoadResString(int16_t Id, int Part = 1);

// Entry Id exactly as the string table holds it: no language offset, no part selected, no line
// break resolved; "" when the table lacks it.
QString gLoadResStringRaw(int16_t Id);

// Sets the caption of Form and the captions, texts and tool tips of its controls from their Tag
// numbers ("caption/tooltip"). A property a control lacks is skipped; any other failure ends the
// localisation there, silently.
void gLoadResStringsToForm(forms::Form &Form);

// Custom resource Id of type "PIC" as a picture; an empty picture when there is none.
forms::PictureRef gLoadResPicture(int16_t Id);
// Starts decoding picture Id on another core now, for a picture shown soon after the program
// starts (the splash, as soon as a host connects): the next gLoadResPicture(Id) takes the result.
void prefetchResPicture(int16_t Id);
// Waits for the pictures started ahead that no load took, and drops them.
void discardPrefetchedResPictures();

// True when Path names a file that can be opened for reading.
VbBool gFileExists(const QString &Path);

// Text with "%1", "%2", ... filled from Values through the string helpers (numbers in the
// general number format).
QString fillPlaceHolders(QString Text, std::vector<Variant> Values);

} // namespace qor::framework
