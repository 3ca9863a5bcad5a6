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
    return cpNames([&](int i) { return !read[size_t(i)]; });
}

QStringList WriteSettings()
{
    if (traceHook())
        traceHook()(QStringLiteral("[M_PlugIn] Public Sub WriteSettings()"));
    std::array<bool, kCpCount> failed{};
    skippingFailures([&](auto &f) {
        for (int i = 0; i < kCpCount; ++i) {
            const CpDescriptor &d = cpSet()[size_t(i)];
            ObjectRef &cp = gCps()[size_t(i)];
            bool &cpFailed = failed[size_t(i)];
            // Every step of the CP runs even after one failed: the other elements still go out.
            auto attempt = [&](auto &&statement) {
                f.step([&] {
                    try {
                        statement();
                    } catch (...) {
                        cpFailed = true;
                        throw;
                    }
                });
            };
            if (d.kind == CpKind::Scalar) {
                attempt([&] {
                    if (!WriteCp(cp, CpMirrorVar()[d.field], d.bytes, VbBool::fromBool(d.isSigned), d.mainProgress[0]))
                        cpFailed = true;
                });
                continue;
            }
            std::optional<RawValueFormat> raw;
            attempt([&] { raw.emplace(cp); });
            for (int e = 0; e < d.elements(); ++e) {
                attempt([&] {
                    Args args{Variant(int32_t(e)), Variant(elementText(d, CpMirrorVar()[d.fieldOf(e)]))};
                    object(cp).call(kSetElement, args);
                });
                f.step([&] { dialogProgress(d.mainProgress[size_t(e)]); });
            }
        }
    });
    return cpNames([&](int i) { return failed[size_t(i)]; });
}

QStringList cpsNotHolding(const CpMirrorRecord &sent, const CpMirrorRecord &readBack, const QStringList &failedWrites)
{
    return cpNames([&](int i) {
        const CpDescriptor &d = cpSet()[size_t(i)];
        if (failedWrites.contains(QString::fromLatin1(d.name)))
            return true;
        for (int e = 0; e < d.elements(); ++e)
            if (sent[d.fieldOf(e)] != readBack[d.fieldOf(e)])
                return true;
        return false;
    });
}

} // namespace arvold
