#include "CpTransfer.h"

#include "CpSet.h"

#include "CpAccess.h"
#include "LibraryRef.h"
#include "MainDialogLink.h"
#include "SessionState.h"
#include "TransferSupport.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"
#include "runtime/Numbers.h"

#include "Qor_SplScr.h"
#include "Qor_StrUtl.h"

#include <array>
#include <optional>

namespace arvold {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr DispId kSetElement = 16, kGetElement = 17;
constexpr int16_t kUnchanged = -1;
const QString kModule = QStringLiteral("M_PlugIn");

void splashProgress(int16_t value)
{
    if (value != kUnchanged)
        library(plugIn().gSplScr).QorSplashProgressBarValue(value);
}

int32_t fromTabString(QString text, int16_t bytes)
{
    return library(plugIn().gStrUtl).QorTabStringToDec(text, bytes);
}

QString toTabString(int32_t value, int16_t bytes)
{
    return library(plugIn().gStrUtl).QorDecToTabString(value, bytes);
}

// Element i of an array CP into its field: a level as a tab string, a used flag as a number.
void readElements(const CpDescriptor &d, const ObjectRef &cp)
{
    RawValueFormat raw(cp);
    for (int i = 0; i < d.elements(); ++i) {
        Args index{Variant(int32_t(i))};
        QString text = object(cp).call(kGetElement, index).toString();
        CpMirrorVar()[d.fieldOf(i)] =
            d.kind == CpKind::PresetLevel ? fromTabString(text, d.bytes) : rt::textToInt32(text);
        dialogProgress(d.mainProgress[size_t(i)]);
        splashProgress(d.splashProgress[size_t(i)]);
    }
}

QString elementText(const CpDescriptor &d, int32_t field)
{
    return d.kind == CpKind::PresetLevel ? toTabString(field, d.bytes) : QString::number(field);
}

// The names of the CPs that `selected` picks, in the order of the CP set.
template <class Pick>
QStringList cpNames(Pick &&selected)
{
    QStringList names;
    for (int i = 0; i < kCpCount; ++i)
        if (selected(i))
            names << QString::fromLatin1(cpSet()[size_t(i)].name);
    return names;
}
} // namespace

void FetchCPs()
{
    traced({kModule, QStringLiteral("FetchCPs"), QStringLiteral("[M_PlugIn] Public Sub FetchCPs()")}, [&](auto &f) {
        for (int i = 0; i < kCpCount; ++i)
            f.step(i + 1, [&] {
                FetchCp(QString::fromLatin1(cpSet()[size_t(i)].name), kCpSection, plugIn().gLonMarkObject,
                        gCps()[size_t(i)]);
            });
    });
}

void CheckCp() { qor::framework::CheckCp(gCps()[0], CpMirrorVar()[DefaultOn], 2); }

QStringList ReadSettings()
{
    // A CP counts as read once its whole step has run; a step left through the error manager
    // leaves it and the CPs after it unread.
    std::array<bool, kCpCount> read{};
    traced({kModule, QStringLiteral("ReadSettings"), QStringLiteral("[M_PlugIn] Public Sub ReadSettings()")},
           [&](auto &f) {
               f.step(1, [&] { CheckCp(); });
               for (int i = 0; i < kCpCount; ++i) {
                   const CpDescriptor &d = cpSet()[size_t(i)];
                   ObjectRef &cp = gCps()[size_t(i)];
                   f.step(i + 2, [&] {
                       if (d.kind == CpKind::Scalar) {
                           read[size_t(i)] = ReadCp(cp, CpMirrorVar()[d.field], d.bytes, VbBool::fromBool(d.isSigned),
                                                    d.mainProgress[0], d.splashProgress[0]);
                           return;
                       }
                       readElements(d, cp);
                       read[size_t(i)] = true;
                   });
               }
           });
    // Every field of a CP takes the outcome of its CP, also those of CPs after a step that was
    // left and of an array CP whose read stopped inside: only a whole read counts as known.
    UnreadFields &fields = plugIn().unreadFields;
    for (int i = 0; i < kCpCount; ++i) {
        const CpDescriptor &d = cpSet()[size_t(i)];
        for (int e = 0; e < d.elements(); ++e) {
            const int32_t *field = &CpMirrorVar()[d.fieldOf(e)];
            if (read[size_t(i)])
                fields.markKnown(field);
            else
                fields.markUnread(field);
        }
    }
    return cpNames([&](int i) { return !read[size_t(i)]; });
}

CpWriteResults WriteSettings()
{
    if (traceHook())
        traceHook()(QStringLiteral("[M_PlugIn] Public Sub WriteSettings()"));
    CpWriteResults results;
    const UnreadFields &unread = plugIn().unreadFields;
    skippingFailures([&](auto &f) {
        for (int i = 0; i < kCpCount; ++i) {
            const CpDescriptor &d = cpSet()[size_t(i)];
            ObjectRef &cp = gCps()[size_t(i)];
            const QString name = QString::fromLatin1(d.name);
            if (d.kind == CpKind::Scalar) {
                CpWrite result = CpWrite::Failed;
                f.step([&] {
                    result = WriteCp(cp, CpMirrorVar()[d.field], d.bytes, VbBool::fromBool(d.isSigned), d.mainProgress[0]);
                });
                results.note(result, name);
                continue;
            }
            // An array CP sends the elements whose fields are known; the others keep the device's
            // values.
            std::array<bool, 4> send{};
            bool anySent = false, leftOut = false, failed = false;
            for (int e = 0; e < d.elements(); ++e) {
                send[size_t(e)] = !unread.isUnread(&CpMirrorVar()[d.fieldOf(e)]);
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
                        Args args{Variant(int32_t(e)), Variant(elementText(d, CpMirrorVar()[d.fieldOf(e)]))};
                        object(cp).call(kSetElement, args);
                    });
                f.step([&] { dialogProgress(d.mainProgress[size_t(e)]); });
            }
            results.note(failed ? CpWrite::Failed : leftOut ? CpWrite::LeftOut : CpWrite::Written, name);
        }
    });
    return results;
}

QStringList cpsNotHolding(const CpMirrorRecord &sent, const CpMirrorRecord &readBack, const CpWriteResults &written)
{
    return cpNames([&](int i) {
        const CpDescriptor &d = cpSet()[size_t(i)];
        const QString name = QString::fromLatin1(d.name);
        if (written.failed().contains(name))
            return true;
        if (written.leftOut().contains(name))
            return false;
        for (int e = 0; e < d.elements(); ++e)
            if (sent[d.fieldOf(e)] != readBack[d.fieldOf(e)])
                return true;
        return false;
    });
}

} // namespace arvold
