/*
 * Builds the command list and later rewrites single rows of it. addCommandRows creates the rows
 * and hands them back through the caller's span, and loadCommandTexts supplies the texts that
 * showLatestCommand and showNotConnected write into a row. Nothing is kept here between calls, so
 * the caller holds both the rows and the texts.
 */
#include "CommandList.h"

#include "LibraryRef.h"
#include "M_Resources.h"
#include "SessionState.h"
#include "frmMain.h"

#include "forms/ListView.h"
#include "runtime/NumberFormats.h"
#include "runtime/NumberReaders.h"

#include "Qor_StrUtl.h"

namespace qor::framework {

void addCommandRows(std::span<std::shared_ptr<forms::ListItem>> rows, float nameMargin, float levelWidth)
{
    forms::ListView &list = frmMain().ctl<forms::ListView>(QStringLiteral("lvwLatestCommand"));
    for (size_t k = 0; k < rows.size(); ++k) {
        auto row = list.listItems().add();
        row->text = QString::number(k + 1);
        row->changed();
        rows[k] = row;
    }
    const float half = list.width() / 2;
    // With a list width of 6000 and a nameMargin of 500 the first three columns get 450, 2500 and
    // 2550.
    const float widths[] = {450, half - nameMargin, half - 450, levelWidth};
    for (int c = 0; c < 4; ++c) {
        forms::ColumnHeader &column = list.columnHeaders()[c + 1];
        column.width = widths[c];
        column.changed();
    }
}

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

void showLatestCommand(forms::ListItem &row, const QString &rawText, const CommandTexts &texts, const QString *beyond)
{
    const double code = byteOf(rawText, 1);
    // Dividing as double keeps the half for the rounding in formatWhole: 201 becomes 100.5, where
    // an integer division would already have dropped it.
    const double level = byteOf(rawText, 2) / 2;
    // The range is checked before the code becomes an array index: 5 takes texts[5], while 6 or a
    // negative number never reaches the cast.
    const bool known = code >= 0 && code < kNotConnected;
    row.setSubItem(kCommandColumn, known ? texts[size_t(code)] : beyond ? *beyond : texts[kNotConnected]);
    row.setSubItem(kLevelColumn, rt::formatWhole(level));
}

void showNotConnected(forms::ListItem &row, const CommandTexts &texts, const QString &level)
{
    row.setSubItem(kCommandColumn, texts[kNotConnected]);
    row.setSubItem(kLevelColumn, level);
}

} // namespace qor::framework
