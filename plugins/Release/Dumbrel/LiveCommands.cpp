#include "LiveCommands.h"

#include "CpTransfer.h"

#include "DialogFlags.h"
#include "LibraryRef.h"
#include "M_Resources.h"
#include "SessionState.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "forms/Labels.h"
#include "forms/ListView.h"
#include "runtime/NumberFormats.h"

#include "Qor_StrUtl.h"

#include <optional>

namespace dumbrel {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr DispId kNvValue = 20, kNvFormat = 24;

// Field n (from 1) of a TAB-separated raw value as a whole number; 0 when it is missing.
int32_t rawField(QString text, int16_t n)
{
    QString tab = QStringLiteral("\t");
    bool ok = false;
    const int32_t value = library(plugIn().gStrUtl).QorGetString(text, &n, &tab).trimmed().toInt(&ok);
    return ok ? value : 0;
}
} // namespace

CommandTexts &gCommandText()
{
    static CommandTexts texts;
    return texts;
}

std::array<std::shared_ptr<forms::ListItem>, 5> &gChannelRow()
{
    static std::array<std::shared_ptr<forms::ListItem>, 5> rows;
    return rows;
}

QString presetText(const QString &rawText)
{
    const int32_t function = rawField(rawText, 1);
    // Only the functions 0 and 1 have a word; the table gives the empty text for any other part.
    const QString word = function == 0 || function == 1 ? gLoadResString(1203, int16_t(function + 1)) : QString();
    return word + gLoadResString(1205, 1) + QString::number(rawField(rawText, 2));
}

void showPreset(const QString &text)
{
    FillingControls filled;
    frmMain().TextBox(20).setText(text);
}

QString readRawCommand(const ObjectRef &nv)
{
    object(nv).put(kNvFormat, Variant(QStringLiteral("RAW")));
    return object(nv).get(kNvValue).toString();
}

void lns_OnNetworkVariableUpdate(int32_t Tag)
{
    if (gDisplayBusy.isTrue())
        return;
    // Tags are peer data: only the six the plug-in gave out name an NV.
    if (Tag < 1 || Tag > kPresetTag)
        return;
    // A value that cannot be read is no command: what is shown stays.
    skippingFailures([&](auto &f) {
        if (Tag == kPresetTag) {
            std::optional<QString> text;
            f.step([&] { text = presetText(readRawCommand(gPresetNv())); });
            if (text)
                f.step([&] { showPreset(*text); });
            return;
        }
        const size_t i = size_t(Tag - 1);
        std::optional<QString> text;
        f.step([&] { text = readRawCommand(gChannelNv()[i]); });
        if (text)
            f.step([&] { showLatestCommand(*gChannelRow()[i], *text, gCommandText()); });
    });
}

} // namespace dumbrel
