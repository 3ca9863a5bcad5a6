#include "CommandList.h"

#include "LibraryRef.h"
#include "M_Resources.h"
#include "SessionState.h"

#include "forms/ListView.h"
#include "runtime/NumberFormats.h"
#include "runtime/NumberReaders.h"

#include "Qor_StrUtl.h"

namespace qor::framework {

namespace {
constexpr int32_t kCommandColumn = 2, kLevelColumn = 3;

// Byte n (from 1) of a raw value text as a number.
double byteOf(QString text, int16_t n)
{
    int16_t to = n;
    return rt::readLeadingNumber(library(plugIn().gStrUtl).QorSepTabString(text, n, to));
}
} // namespace

CommandTexts loadCommandTexts()
{
    CommandTexts texts;
    for (int k = 0; k <= kNotConnected; ++k)
        texts[size_t(k)] = gLoadResString(1101, k + 1);
    return texts;
}

void showLatestCommand(forms::ListItem &row, const QString &rawText, const CommandTexts &texts)
{
    const double code = byteOf(rawText, 1);
    const double level = byteOf(rawText, 2) / 2;
    const int shown = code >= 0 && code < kNotConnected ? int(code) : kNotConnected;
    row.setSubItem(kCommandColumn, texts[size_t(shown)]);
    row.setSubItem(kLevelColumn, rt::formatWhole(level));
}

void showNotConnected(forms::ListItem &row, const CommandTexts &texts)
{
    row.setSubItem(kCommandColumn, texts[kNotConnected]);
    row.setSubItem(kLevelColumn, QStringLiteral("0"));
}

} // namespace qor::framework
