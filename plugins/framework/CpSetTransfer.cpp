#include "CpSetTransfer.h"

#include "CpAccess.h"
#include "LibraryRef.h"
#include "MainDialogLink.h"
#include "SessionState.h"
#include "TransferSupport.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"
#include "runtime/Numbers.h"
#include "runtime/PhaseLog.h"

#include "Qor_SplScr.h"
#include "Qor_StrUtl.h"

#include <array>
#include <optional>
#include <vector>

namespace qor::framework {

namespace {
constexpr DispId kSetElement = 16, kGetElement = 17;
constexpr int16_t kUnchanged = -1;
const QString kModule = QStringLiteral("M_PlugIn");

void splashProgress(int16_t value)
{
    if (value != kUnchanged)
        library(plugIn().gSplScr).QorSplashProgressBarValue(value);
}

void mainProgress(int16_t value)
{
    if (value != kUnchanged)
        dialogProgress(value);
}

int32_t fromTabString(QString text, int16_t bytes) { return library(plugIn().gStrUtl).QorTabStringToDec(text, bytes); }

QString toTabString(int32_t value, int16_t bytes) { return library(plugIn().gStrUtl).QorDecToTabString(value, bytes); }

// Element i of an array CP into its field: a level as a tab string, a used flag as a number. The
// CP's own format is back on every way out.
void readElements(const CpSet &set, const CpDescriptor &d, const ObjectRef &cp)
{
    RawValueFormat raw(cp);
    for (int i = 0; i < d.elements(); ++i) {
        Args index{Variant(int32_t(i))};
        QString text = object(cp).call(kGetElement, index).toString();
        set.record[size_t(d.fieldOf(i))] =
            d.kind == CpKind::PresetLevel ? fromTabString(text, d.bytes) : rt::textToInt32(text);
        mainProgress(d.mainProgress[size_t(i)]);
        splashProgress(d.splashProgress[size_t(i)]);
    }
}

QString elementText(const CpDescriptor &d, int32_t field)
{
    return d.kind == CpKind::PresetLevel ? toTabString(field, d.bytes) : QString::number(field);
}

std::vector<CpWriteStep> writeOrder(const CpSet &set)
{
    if (!set.writeSteps.empty())
        return {set.writeSteps.begin(), set.writeSteps.end()};
    std::vector<CpWriteStep> steps;
    for (size_t i = 0; i < set.cps.size(); ++i)
        steps.push_back({int(i), set.cps[i].mainProgress});
    return steps;
}

// The names of the CPs that `selected` picks, in the order of the table.
template <class Pick>
QStringList cpNames(const CpSet &set, Pick &&selected)
{
    QStringList names;
    for (size_t i = 0; i < set.cps.size(); ++i)
        if (selected(i))
            names << QString::fromLatin1(set.cps[i].name);
    return names;
}
} // namespace

int CpDescriptor::fieldOf(int element) const
{
    switch (kind) {
    case CpKind::Scalar:
        return field;
    case CpKind::PresetLevel:
        return field + 2 * element + 1;
    case CpKind::PresetUsed:
        return field + 2 * element;
    }
    return field;
}

void FetchCpSet(const CpSet &set)
{
    const qor::phase::Span span("FetchCPs");
    traced({kModule, QStringLiteral("FetchCPs"), QStringLiteral("[M_PlugIn] Public Sub FetchCPs()")}, [&](auto &f) {
        for (size_t i = 0; i < set.cps.size(); ++i)
            f.step(int32_t(i + 1), [&] {
                FetchCp(QString::fromLatin1(set.cps[i].name), set.section, plugIn().gLonMarkObject, set.objects[i]);
            });
    });
}

QStringList ReadCpSet(const CpSet &set)
{
    // A CP counts as read once its whole step has run; a step left through the error manager
    // leaves it and the CPs after it unread.
    std::vector<bool> read(set.cps.size());
    const qor::phase::Span span("ReadSettings");
    traced({kModule, QStringLiteral("ReadSettings"), QStringLiteral("[M_PlugIn] Public Sub ReadSettings()")},
           [&](auto &f) {
               f.step(1, [&] {
                   const CpDescriptor &probe = set.cps.front();
                   CheckCp(set.objects.front(), set.record[size_t(probe.field)], probe.bytes);
               });
               for (size_t i = 0; i < set.cps.size(); ++i) {
                   const CpDescriptor &d = set.cps[i];
                   ObjectRef &cp = set.objects[i];
                   f.step(int32_t(i + 2), [&] {
                       if (d.kind == CpKind::Scalar) {
                           read[i] = ReadCp(cp, set.record[size_t(d.field)], d.bytes, VbBool::fromBool(d.isSigned),
                                            d.mainProgress[0], d.splashProgress[0]);
                           return;
                       }
                       readElements(set, d, cp);
                       read[i] = true;
                   });
               }
               f.step(int32_t(set.cps.size() + 2), [&] { mainProgress(set.readDoneProgress); });
           });
    // Every field of a CP takes the outcome of its CP, also those of CPs after a step that was
    // left and of an array CP whose read stopped inside: only a whole read counts as known.
    UnreadFields &fields = plugIn().unreadFields;
    for (size_t i = 0; i < set.cps.size(); ++i) {
        const CpDescriptor &d = set.cps[i];
        for (int e = 0; e < d.elements(); ++e) {
            const int32_t *field = &set.record[size_t(d.fieldOf(e))];
            if (read[i])
                fields.markKnown(field);
            else
                fields.markUnread(field);
        }
    }
    return cpNames(set, [&](size_t i) { return !read[i]; });
}

CpWriteResults WriteCpSet(const CpSet &set)
{
    if (traceHook())
        traceHook()(QStringLiteral("[M_PlugIn] Public Sub WriteSettings()"));
    const UnreadFields &unread = plugIn().unreadFields;
    // What became of each CP the send reaches, by its place in the table.
    std::vector<std::optional<CpWrite>> outcome(set.cps.size());
    skippingFailures([&](auto &f) {
        for (const CpWriteStep &step : writeOrder(set)) {
            const CpDescriptor &d = set.cps[size_t(step.cp)];
            ObjectRef &cp = set.objects[size_t(step.cp)];
            std::optional<CpWrite> &result = outcome[size_t(step.cp)];
            if (d.kind == CpKind::Scalar) {
                result = CpWrite::Failed;
                f.step([&] {
                    result = WriteCp(cp, set.record[size_t(d.field)], d.bytes, VbBool::fromBool(d.isSigned),
                                     step.progress[0]);
                });
                continue;
            }
            // An array CP sends the elements whose fields are known; the others keep the device's
            // values.
            std::array<bool, 4> send{};
            bool anySent = false, leftOut = false, failed = false;
            for (int e = 0; e < d.elements(); ++e) {
                send[size_t(e)] = !unread.isUnread(&set.record[size_t(d.fieldOf(e))]);
                anySent = anySent || send[size_t(e)];
                leftOut = leftOut || !send[size_t(e)];
            }
            // Every step of the CP runs even after one failed: the other elements still go out.
            auto attempt = [&](auto &&statement) {
                f.step([&] {
                    try {
                        statement();
                    } catch (...) {
                        failed = true;
                        throw;
                    }
                });
            };
            std::optional<RawValueFormat> raw;
            if (anySent)
                attempt([&] { raw.emplace(cp); });
            for (int e = 0; e < d.elements(); ++e) {
                if (send[size_t(e)])
                    attempt([&] {
                        Args args{Variant(int32_t(e)), Variant(elementText(d, set.record[size_t(d.fieldOf(e))]))};
                        object(cp).call(kSetElement, args);
                    });
                f.step([&] { mainProgress(step.progress[size_t(e)]); });
            }
            result = failed ? CpWrite::Failed : leftOut ? CpWrite::LeftOut : CpWrite::Written;
        }
        f.step([&] { mainProgress(set.writeDoneProgress); });
    });
    CpWriteResults results;
    for (size_t i = 0; i < set.cps.size(); ++i)
        if (outcome[i])
            results.note(*outcome[i], QString::fromLatin1(set.cps[i].name));
    return results;
}

QStringList cpsNotHolding(const CpSet &set, std::span<const int32_t> sent, std::span<const int32_t> readBack,
                          const CpWriteResults &written)
{
    return cpNames(set, [&](size_t i) {
        const CpDescriptor &d = set.cps[i];
        const QString name = QString::fromLatin1(d.name);
        if (written.failed().contains(name))
            return true;
        if (written.leftOut().contains(name))
            return false;
        for (int e = 0; e < d.elements(); ++e)
            if (sent[size_t(d.fieldOf(e))] != readBack[size_t(d.fieldOf(e))])
                return true;
        return false;
    });
}

void releaseCpSet(const CpSet &set)
{
    for (ObjectRef &cp : set.objects)
        cp.reset();
}

} // namespace qor::framework
