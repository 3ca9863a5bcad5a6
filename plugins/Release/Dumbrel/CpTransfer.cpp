/*
 * Binds the device objects of the five channels and the preset, and moves the CP values between
 * them and the mirror record. FetchCPs has to run first: it fills the shared bindings, indexed by
 * channel, that the reads and writes go through. ReadSettings fills the record, WriteSettings
 * sends it, and invalidBoxes checks a record without touching the device. At the end monitoring is
 * stopped before releaseCps empties the bindings.
 */
#include "CpTransfer.h"

#include "LiveCommands.h"

#include "CpAccess.h"
#include "CpAccessRev2.h"
#include "DialogFlags.h"
#include "LibraryRef.h"
#include "M_Resources.h"
#include "MainDialogLink.h"
#include "SessionState.h"
#include "Rev2Flows.h"
#include "ValueEntry.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"
#include "automation/ScopeGuard.h"
#include "forms/ListView.h"
#include "runtime/PhaseLog.h"

#include "Qor_IniFil.h"
#include "Qor_SplScr.h"

#include <optional>

namespace dumbrel {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr DispId kCpValue = 5, kLonMarkObjectsItem = 4, kLonMarkObjectName = 2, kLonMarkObjectNvs = 11,
                 kNvsItem = 4, kNvValue = 20, kNvFormat = 24, kNvChanging = 31;
constexpr int16_t kWordBytes = 2;
const QString kModule = QStringLiteral("M_PlugIn");

// One checked field for all channels: its limits in device units and the value box of channel 1,
// from which the other channels' boxes count up.
struct Range {
    int32_t ChannelRecord::*field;
    int32_t min, max;
    int16_t firstBox;
};
const Range kChecks[] = {{&ChannelRecord::DimSpeed, 0, 20000, 0}, {&ChannelRecord::SwitchOffTimer, 0, 36000, 5}};

void splashProgress(int16_t value) { library(plugIn().gSplScr).QorSplashProgressBarValue(value); }

// The device's object that registration entry `entry` names for the device's template.
ObjectRef registeredObject(int16_t entry)
{
    M_PlugInState &s = plugIn();
    // Two lookups in a row: the device gives the template's index, and that index with the entry
    // gives the object's index in the session's LonMark objects.
    int16_t templateIndex = library(s.gIniFil).QorIniGetDvtIndex10(s.gAppDevice);
    int16_t objectIndex = library(s.gIniFil).QorIniGetLmOIndex10(entry, templateIndex);
    Args index{Variant(objectIndex)};
    return object(s.gLonMarkObjects).get(kLonMarkObjectsItem, index).toObject();
}

ObjectRef commandNv(const ObjectRef &lonMarkObject)
{
    ObjectRef nvs = object(lonMarkObject).get(kLonMarkObjectNvs).toObject();
    Args item{Variant(kCommandNvItem)};
    return object(nvs).get(kNvsItem, item).toObject();
}

// The NV's value format to "RAW", inside the bracket of its member 31.
void switchToRaw(const ObjectRef &nv)
{
    object(nv).put(kNvChanging, Variant(VbTrue));
    // Runs even when setting the format throws, so member 31 does not stay true. Its own failure
    // is swallowed because an exception leaving a guard during unwinding would end the program.
    ScopeGuard done([&] { skippingFailures([&](auto &g) { g.step([&] { object(nv).put(kNvChanging, Variant(VbFalse)); }); }); });
    object(nv).put(kNvFormat, Variant(QStringLiteral("RAW")));
}

// Takes the index from 0 and names the channel from 1: 4 with SwitchOffTimer gives "SwitchOffTimer
// 5".
QString channelName(int i, const QString &cp) { return QStringLiteral("%1 %2").arg(cp).arg(i + 1); }
} // namespace

// The trailing space is part of the section name, as the reader appends its part directly to it.
const QString kCpSection = QStringLiteral("Varnel InfraredChannel CPs 1.0 ");
const QString kIrGroup = QStringLiteral("IrGroup");
const QString kDimSpeed = QStringLiteral("DimSpeed");
const QString kSwitchOffTimer = QStringLiteral("SwitchOffTimer");

namespace {
// Every object FetchCPs binds.
struct Bindings {
    ChannelObjects dimSpeed, switchOffTimer, irGroup, channelNvs;
    ObjectRef presetNv;
};
Bindings &bound()
{
    static Bindings b;
    return b;
}
} // namespace

ChannelObjects &gDimSpeedCp() { return bound().dimSpeed; }
ChannelObjects &gSwitchOffTimerCp() { return bound().switchOffTimer; }
ChannelObjects &gIrGroupCp() { return bound().irGroup; }
ChannelObjects &gChannelNv() { return bound().channelNvs; }
ObjectRef &gPresetNv() { return bound().presetNv; }

void releaseCps()
{
    // Assigning an empty set drops all references at once and leaves the bindings ready for the
    // next FetchCPs.
    bound() = {};
}

void stopMonitoring()
{
    // Needs the NVs still bound: after releaseCps the loop would find only empty references.
    for (ObjectRef &nv : gChannelNv())
        DeactivateBoundUpdate(nv);
}

void FetchCPs()
{
    const qor::phase::Span span("FetchCPs");
    traced({kModule, QStringLiteral("FetchCPs"), QStringLiteral("[M_PlugIn] Public Sub FetchCPs()")}, [&](auto &f) {
        for (int i = 0; i < kChannelCount; ++i) {
            // A fresh reference each channel: a lookup that fails leaves this channel unbound, never
            // bound to the previous channel's object.
            ObjectRef channel;
            // Registration entries count from 1, the arrays from 0.
            f.step(1, [&] { channel = registeredObject(int16_t(i + 1)); });
            f.step(2, [&] { rev2::FetchCp(kIrGroup, kCpSection, channel, gIrGroupCp()[size_t(i)]); });
            f.step(3, [&] { rev2::FetchCp(kDimSpeed, kCpSection, channel, gDimSpeedCp()[size_t(i)]); });
            f.step(4, [&] { rev2::FetchCp(kSwitchOffTimer, kCpSection, channel, gSwitchOffTimerCp()[size_t(i)]); });
            // The return leaves this step only. Off-line the channel gets no NV here, and the
            // remaining steps still run for it.
            f.step(5, [&] {
                if (!gOnLine.isTrue())
                    return;
                gChannelNv()[size_t(i)] = commandNv(channel);
                // The tag is the channel number, 1 to 5, which keeps the updates apart from the
                // preset's tag 6.
                rev2::ActivateBoundUpdate(gChannelNv()[size_t(i)], int16_t(i + 1), VbTrue);
            });
            f.step(6, [&] {
                gChannelRow()[size_t(i)]->setSubItem(1, object(channel).get(kLonMarkObjectName).toString());
            });
            // From the first probe on, nothing is reported.
            f.ignoreErrors();
            // Reads the value once as a probe, and only if that works switches the NV to RAW and
            // reads it again for display. The text stays unset when the probe or the second read
            // fails, and the row then shows the channel as not connected.
            f.step(7, [&] {
                std::optional<QString> text;
                skippingFailures([&](auto &g) {
                    const ObjectRef &nv = gChannelNv()[size_t(i)];
                    bool probed = false;
                    g.step([&] {
                        object(nv).get(kNvValue);
                        probed = true;
                    });
                    if (!probed)
                        return;
                    g.step([&] { switchToRaw(nv); });
                    g.step([&] { text = object(nv).get(kNvValue).toString(); });
                });
                forms::ListItem &row = *gChannelRow()[size_t(i)];
                const QString unknown = gLoadResString(1101, 8);
                if (text)
                    showLatestCommand(row, *text, gCommandText(), &unknown);
                else
                    showNotConnected(row, gCommandText(), QString());
            });
            // 50, 55, 60, 65 and 70 for the five channels; ReadSettings goes on from 75.
            f.step(8, [&] { splashProgress(int16_t(i * 5 + 50)); });
        }
        ObjectRef preset;
        f.step(9, [&] { preset = registeredObject(kPresetRegistration); });
        // Leaves the whole procedure: off-line the preset NV is not bound here and the preset box
        // is not written.
        if (!gOnLine.isTrue())
            return;
        f.step(10, [&] {
            gPresetNv() = commandNv(preset);
            rev2::ActivateBoundUpdate(gPresetNv(), kPresetTag, VbTrue);
        });
        f.step(11, [&] {
            // Unset if reading or translating the value fails; the box then gets the not-connected
            // text.
            std::optional<QString> text;
            skippingFailures([&](auto &g) {
                g.step([&] { switchToRaw(gPresetNv()); });
                g.step([&] { text = presetText(object(gPresetNv()).get(kNvValue).toString()); });
            });
            showPreset(text.value_or(gCommandText()[size_t(kNotConnected)]));
        });
    });
}

// The value lands in channel 1's real field, which ReadSettings reads as well. The framework's
// function has to be named in full, since the plain name finds this one.
void CheckCp() { qor::framework::CheckCp(gDimSpeedCp()[0], CpMirrorVar()[0].DimSpeed, kWordBytes); }

void ReadSettings(int16_t StatusText)
{
    CpMirrorRecord &r = CpMirrorVar();
    rev2::ReadSettings(StatusText, [] { dumbrel::CheckCp(); }, [&](auto &f) {
        // The device is asked before the reads; whether it answers changes nothing here.
        f.step(3, [&] {
            skippingFailures([&](auto &g) {
                g.step([&] { askDeviceBeforeRead(); });
            });
        });
        // Per channel the splash bar moves on by 5, from 75 to 95, and the dialog's by 20, from 20
        // to 100.
        for (int i = 0; i < kChannelCount; ++i) {
            const size_t c = size_t(i);
            f.step(4, [&] { rev2::ReadCp(gDimSpeedCp()[c], r[c].DimSpeed, kWordBytes); });
            f.step(5, [&] { rev2::ReadCp(gSwitchOffTimerCp()[c], r[c].SwitchOffTimer, kWordBytes); });
            f.step(6, [&] { rev2::ReadCp(gIrGroupCp()[c], r[c].IrGroup, kWordBytes); });
            f.step(7, [&] { splashProgress(int16_t(i * 5 + 75)); });
            f.step(8, [&] { dialogProgress(int16_t((i + 1) * 20)); });
        }
    }, {9, 10});
}

CpWriteResults WriteSettings()
{
    // A reference, not a copy: unread fields are known by their address, so a copy's field would
    // not be found among them.
    const CpMirrorRecord &r = CpMirrorVar();
    return rev2::WriteSettings({}, [&](auto &f, CpWriteResults &written) {
        for (int i = 0; i < kChannelCount; ++i) {
            const size_t c = size_t(i);
            // The last argument rises in the order of the writes: 8 and 16 for channel 1, 24 and
            // 32 for channel 2, up to 80 for channel 5, before the closing 100.
            written.note(rev2::WriteCp(gDimSpeedCp()[c], r[c].DimSpeed, kWordBytes, int16_t(i * 16 + 8)),
                         channelName(i, kDimSpeed));
            written.note(rev2::WriteCp(gSwitchOffTimerCp()[c], r[c].SwitchOffTimer, kWordBytes, int16_t(i * 16 + 16)),
                         channelName(i, kSwitchOffTimer));
        }
        // Channel 1's group only, as one decimal field whatever the CP's width; a group the device
        // could not be read for is left out rather than overwritten with a guess.
        CpWrite group = CpWrite::Failed;
        if (plugIn().unreadFields.isUnread(&r[0].IrGroup))
            group = CpWrite::LeftOut;
        else {
            // Declared outside the step so that it lives until the value has been put; made inside
            // the lambda, it would be gone before the next step.
            std::optional<RawValueFormat> raw;
            f.step([&] { raw.emplace(gIrGroupCp()[0]); });
            // The result turns to Written only after the put has returned, so a put that throws
            // leaves it at Failed.
            f.step([&] {
                object(gIrGroupCp()[0]).put(kCpValue, Variant(QString::number(r[0].IrGroup)));
                group = CpWrite::Written;
            });
        }
        // Noted on either path, so a failed or left-out group reaches the caller's result too.
        written.note(group, channelName(0, kIrGroup));
        f.step([&] { dialogProgress(100); });
    });
}

// Looks only at the record passed in and changes nothing. For channel index 3, a DimSpeed of 20001
// gives box 0 + 3 = 3 and a SwitchOffTimer of 36001 gives box 5 + 3 = 8; a record in range gives
// an empty list.
std::vector<int16_t> invalidBoxes(const CpMirrorRecord &record)
{
    std::vector<int16_t> boxes;
    for (int i = 0; i < kChannelCount; ++i)
        for (const Range &c : kChecks)
            if (!IsInRange(record[size_t(i)].*c.field, c.min, c.max, kNoInvalidValue).isTrue())
                boxes.push_back(int16_t(c.firstBox + i));
    return boxes;
}

} // namespace dumbrel
