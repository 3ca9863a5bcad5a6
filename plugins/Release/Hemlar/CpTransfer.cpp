/*
 * Moves the CP mirror record between the device and the plug-in. FetchCPs has to bind the two CP
 * objects first; ReadSettings then fills the record that CpMirrorVar returns, and WriteSettings
 * sends from that same record. Both directions take DebounceTime before Heartbeat, the reverse of
 * the record's own order. invalidBoxes judges a record without touching the device.
 */
#include "CpTransfer.h"

#include "CpAccessRev2.h"
#include "LibraryRef.h"
#include "M_Resources.h"
#include "MainDialogLink.h"
#include "SessionState.h"
#include "Rev2Flows.h"
#include "ValueEntry.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"
#include "runtime/PhaseLog.h"

#include "Qor_SplScr.h"

namespace hemlar {

using namespace qor;
using namespace qor::framework;

namespace {
// Each CP is two bytes on the device though its field is an int32_t: 6060 is stored there as 23
// 172.
constexpr int16_t kWordBytes = 2;
const QString kModule = QStringLiteral("M_PlugIn");

} // namespace

// The trailing space belongs to the section name, to which the reader appends. These constants
// have external linkage only through the extern declarations in CpTransfer.h.
const QString kCpSection = QStringLiteral("Varnel Hemlar CPs 1.0 ");
const QString kHoldCp = QStringLiteral("DebounceTime");
const QString kMaxSendCp = QStringLiteral("Heartbeat");

ObjectRef &gDebounceTimeCp()
{
    static ObjectRef cp;
    return cp;
}

ObjectRef &gHeartbeatCp()
{
    static ObjectRef cp;
    return cp;
}

// Empties both handles, after which CheckCp no longer probes until FetchCPs has bound Heartbeat
// again.
void releaseCps()
{
    gDebounceTimeCp().reset();
    gHeartbeatCp().reset();
}

void FetchCPs()
{
    const qor::phase::Span span("FetchCPs");
    traced({kModule, QStringLiteral("FetchCPs"), QStringLiteral("[M_PlugIn] Public Sub FetchCPs()")}, [&](auto &f) {
        M_PlugInState &s = plugIn();
        f.step(1, [&] { rev2::FetchCp(kHoldCp, kCpSection, s.gLonMarkObject, gDebounceTimeCp()); });
        f.step(2, [&] { library(s.gSplScr).QorSplashProgressBarValue(70); });
        f.step(3, [&] { rev2::FetchCp(kMaxSendCp, kCpSection, s.gLonMarkObject, gHeartbeatCp()); });
        f.step(4, [&] { library(s.gSplScr).QorSplashProgressBarValue(80); });
    });
}

void CheckCp()
{
    if (gHeartbeatCp())
        qor::framework::CheckCp(gHeartbeatCp(), CpMirrorVar().Heartbeat, kWordBytes);
}

void ReadSettings(int16_t StatusText)
{
    CpMirrorRecord &r = CpMirrorVar();
    rev2::ReadSettings(StatusText, [] { hemlar::CheckCp(); }, [&](auto &f) {
        f.step(3, [&] { rev2::ReadCp(gDebounceTimeCp(), r.DebounceTime, kWordBytes, 50); });
        f.step(4, [&] { rev2::ReadCp(gHeartbeatCp(), r.Heartbeat, kWordBytes, 100); });
    }, {5, 6});
}

CpWriteResults WriteSettings()
{
    const CpMirrorRecord &r = CpMirrorVar();
    // A mode that could not be read is left as the writes leave it: 0 is no value to restore.
    return rev2::WriteSettings({.restoreUnreadMode = false}, [&](auto &f, CpWriteResults &written) {
        written.note(rev2::WriteCp(gDebounceTimeCp(), r.DebounceTime, kWordBytes, 66), kHoldCp);
        f.step([&] { dialogProgress(50); });
        written.note(rev2::WriteCp(gHeartbeatCp(), r.Heartbeat, kWordBytes, 100), kMaxSendCp);
        f.step([&] { dialogProgress(100); });
    });
}

// Tests both fields without stopping at the first, so both boxes can be reported: a raw hold time
// of 36061 gives box 0, a negative send time adds box 1. A hold time shorter than the send time
// passes here; that relation is mutualCheck's.
std::vector<int16_t> invalidBoxes(const CpMirrorRecord &record)
{
    std::vector<int16_t> boxes;
    if (!IsInRange(record.DebounceTime, 0, kRawMax, kNoInvalidValue))
        boxes.push_back(0);
    if (!IsInRange(record.Heartbeat, 0, kRawMax, kNoInvalidValue))
        boxes.push_back(1);
    return boxes;
}

} // namespace hemlar
