/*
 * Moves the CP values between the device and the one mirror record. FetchCPs must bind the CP
 * objects before the reads and writes can use them, and releaseCps drops them again. Four CPs are
 * single two-byte words handled by the framework's helpers; Gain carries two words and is
 * transferred here as TAB-separated raw bytes. Work is cut into steps run through the framework's
 * error frame.
 */
#include "CpTransfer.h"

#include "CpAccessRev2.h"
#include "LibraryRef.h"
#include "M_Resources.h"
#include "MainDialogLink.h"
#include "SessionState.h"
#include "Rev2Flows.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"
#include "runtime/Numbers.h"
#include "runtime/PhaseLog.h"

#include "Qor_IniFil.h"
#include "Qor_SplScr.h"
#include "Qor_StrUtl.h"

#include <optional>

namespace belrix {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr DispId kCpValue = 5, kLonMarkObjectsItem = 4;
constexpr int16_t kWordBytes = 2;
const QString kModule = QStringLiteral("M_PlugIn");
const char *const kNames[kCpCount] = {"minDeltaTemp", "minSendTime", "maxSendTime", "offsetTemp", "Gain"};

ObjectRef &cp(Cp c) { return gCps()[size_t(c)]; }

QString tabString(int32_t value)
{
    int16_t bytes = kWordBytes;
    return library(plugIn().gStrUtl).QorDecToTabString(value, bytes);
}

// Field n (from 1) of a TAB-separated raw value as a number; a missing or non-numeric field
// raises 13.
double rawField(QString text, int16_t n)
{
    QString tab = QStringLiteral("\t");
    return rt::localeNumber(library(plugIn().gStrUtl).QorGetString(text, &n, &tab));
}

// Two bytes, most significant first, as one word.
int32_t word(const QString &text, int16_t first)
{
    // The high byte counts 256 times: fields 1 and 44 give 1 * 256 + 44 = 300.
    return rt::toInt32(rawField(text, first) * 256 + rawField(text, int16_t(first + 1)));
}
} // namespace

const QString kCpSection = QStringLiteral("Varnel Belrix CPs 1.0 ");

QString cpName(Cp c) { return QString::fromLatin1(kNames[c]); }

std::array<ObjectRef, kCpCount> &gCps()
{
    // One array lives for the whole program and is indexed by Cp, so kNames must keep the order of
    // that enum.
    static std::array<ObjectRef, kCpCount> cps;
    return cps;
}

void releaseCps()
{
    for (auto &c : gCps())
        c.reset();
}

void FetchCPs()
{
    const qor::phase::Span span("FetchCPs");
    traced({kModule, QStringLiteral("FetchCPs"), QStringLiteral("[M_PlugIn] Public Sub FetchCPs()")}, [&](auto &f) {
        M_PlugInState &s = plugIn();
        int16_t templateIndex = -1, objectIndex = -1;
        ObjectRef block;
        // The template index is needed first, since the lookup of the object index takes it as an
        // argument.
        f.step(1, [&] { templateIndex = library(s.gIniFil).QorIniGetDvtIndex10(s.gAppDevice); });
        f.step(2, [&] {
            int16_t registration = 1;
            objectIndex = library(s.gIniFil).QorIniGetLmOIndex10(registration, templateIndex);
        });
        f.step(3, [&] {
            Args index{Variant(objectIndex)};
            block = object(s.gLonMarkObjects).get(kLonMarkObjectsItem, index).toObject();
        });
        for (int c = 0; c < kCpCount; ++c) {
            // Each CP uses two step numbers, one to bind and one for the splash bar: 4 and 5 for
            // the first CP, 12 and 13 for the last.
            f.step(4 + 2 * c, [&] { rev2::FetchCp(cpName(Cp(c)), kCpSection, block, cp(Cp(c))); });
            f.step(5 + 2 * c, [&] { library(s.gSplScr).QorSplashProgressBarValue(int16_t(60 + 5 * c)); });
        }
    });
}

void CheckCp() { qor::framework::CheckCp(cp(minSendTime), CpMirrorVar().minSendTime, kWordBytes); }

void ReadSettings(int16_t StatusText)
{
    CpMirrorRecord &r = CpMirrorVar();
    rev2::ReadSettings(StatusText, [] { belrix::CheckCp(); }, [&](auto &f) {
        f.step(3, [&] { rev2::ReadCp(cp(minDeltaTemp), r.minDeltaTemp, kWordBytes, 20); });
        f.step(4, [&] { rev2::ReadCp(cp(minSendTime), r.minSendTime, kWordBytes, 40); });
        f.step(5, [&] { rev2::ReadCp(cp(maxSendTime), r.maxSendTime, kWordBytes, 60); });
        {
            // The CP gets its own format back also when the step is left.
            std::optional<RawValueFormat> raw;
            QString text;
            // Switching to the raw format must come before the value is fetched, because the lines
            // below split the text into single bytes.
            f.step(6, [&] { raw.emplace(cp(Gain)); });
            f.step(7, [&] { text = object(cp(Gain)).get(kCpValue).toString(); });
            // Fields 1 and 2 form the multiplier, fields 3 and 4 the divider: bytes 0, 10, 0, 1
            // give 10 and 1.
            f.step(8, [&] { r.GainMultiplier = word(text, 1); });
            f.step(9, [&] { r.GainDivider = word(text, 3); });
        }
        f.step(10, [&] { dialogProgress(80); });
        f.step(11, [&] { rev2::ReadCp(cp(offsetTemp), r.offsetTemp, kWordBytes, 100); });
        f.step(12, [&] {
            // The two bytes arrive as an unsigned number, so the upper half stands for negative
            // offsets: 65436 becomes -100, which is -1.00 °C.
            if (r.offsetTemp > 32767)
                r.offsetTemp -= 65536;
        });
    }, {13, 14});
}

CpWriteResults WriteSettings()
{
    const CpMirrorRecord &r = CpMirrorVar();
    // A mode that could not be read is left as the writes leave it: 0 is no value to restore.
    return rev2::WriteSettings({.restoreUnreadMode = false}, [&](auto &f, CpWriteResults &written) {
        // Listed in the order of the Cp enum, because the loop uses the same number for the field,
        // the CP object and the name. Gain comes after offsetTemp in the enum and is left to the
        // block below.
        const int32_t *fields[] = {&r.minDeltaTemp, &r.minSendTime, &r.maxSendTime, &r.offsetTemp};
        for (int c = minDeltaTemp; c <= offsetTemp; ++c)
            written.note(rev2::WriteCp(cp(Cp(c)), *fields[c], kWordBytes, int16_t(20 * (c + 1))), cpName(Cp(c)));
        bool gainWritten = false;
        {
            std::optional<RawValueFormat> raw;
            f.step([&] { raw.emplace(cp(Gain)); });
            f.step([&] {
                // Both words go out in a single put, multiplier first, matching the field
                // positions that ReadSettings takes apart.
                object(cp(Gain)).put(kCpValue, Variant(tabString(r.GainMultiplier) + QLatin1Char('\t') +
                                                       tabString(r.GainDivider)));
                // Set only once the put has returned, so a put that fails leaves the flag false
                // and Gain is noted as failed.
                gainWritten = true;
            });
        }
        written.note(gainWritten ? CpWrite::Written : CpWrite::Failed, cpName(Gain));
        f.step([&] { dialogProgress(100); });
    });
}

} // namespace belrix
