/*
 * Fills the test dialog from two CPs and one NV of the LonMark object and writes the CPs back on
 * request. Display binds the CPs into cpLevel and cpOffset, which WriteParameters later reuses, so
 * it has to run first; ReleaseCps lets them go. Each action is also noted in the log.
 */
#include "Rev2TestDevice.h"

#include "CpAccessRev2.h"
#include "DialogFlags.h"
#include "SessionState.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"

#include "Qor_SplScr.h"

namespace fwtest {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr DispId kNvCollection = 11;
constexpr DispId kNvItem = 4;
constexpr DispId kName = 1;
constexpr DispId kLonMarkObjectName = 2;
} // namespace

void Rev2TestDevice::Display()
{
    log << "Display";
    traced({QStringLiteral("frmMain"), QStringLiteral("Display"), QStringLiteral("[frmMain] Public Sub Display()")}, [&](auto &f) {
        M_PlugInState &s = plugIn();
        // Stays true until the form is shown in step 12, so the whole filling counts as busy.
        f.step(1, [&] { gDisplayBusy = VbTrue; });
        f.step(2, [&] {
            frmMain().setCaption(s.gAppDevice->get(kName).toString() + " / " + s.gLonMarkObject->get(kLonMarkObjectName).toString());
        });
        // Steps 3 and 4 bind the references that steps 7 and 8 read from.
        f.step(3, [&] { rev2::FetchCp("Level", kSection, s.gLonMarkObject, cpLevel); });
        f.step(4, [&] { rev2::FetchCp("SlaveOffSet", kSection, s.gLonMarkObject, cpOffset); });
        f.step(5, [&] {
            Args key{Variant(int16_t(1))};
            s.gMonitoredNv = s.gLonMarkObject->get(kNvCollection).toObject()->get(kNvItem, key).toObject();
        });
        f.step(6, [&] { rev2::ActivateBoundUpdate(s.gMonitoredNv, 1, VbTrue); });
        f.step(7, [&] { rev2::ReadCp(cpLevel, record.Level, 2, 50); });
        f.step(8, [&] { rev2::ReadCp(cpOffset, record.Delay, 2, 100); });
        f.step(9, [&] { SetGeneralControls(); });
        f.step(10, [&] { s.gSplScr->QorSplashHide(); });
        f.step(11, [&] { frmMain().show(); });
        f.step(12, [&] { gDisplayBusy = VbFalse; });
    });
}

void Rev2TestDevice::WriteParameters()
{
    // Checked before the first write, so refused values leave both CPs untouched.
    if (!CheckValues()) {
        log << "WriteParameters refused";
        return;
    }
    const CpWrite level = rev2::WriteCp(cpLevel, record.Level, 2, 50);
    // Written even when the level failed; either failure makes the whole send count as failed.
    const CpWrite offset = rev2::WriteCp(cpOffset, record.Delay, 2, 100);
    const bool failed = level == CpWrite::Failed || offset == CpWrite::Failed;
    log << (failed ? "WriteParameters failed" : "WriteParameters");
    SetGeneralControls();
}

void Rev2TestDevice::ReleaseCps()
{
    cpLevel.reset();
    cpOffset.reset();
    TestDevice::ReleaseCps();
}

} // namespace fwtest
