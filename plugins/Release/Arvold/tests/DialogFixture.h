#pragma once
#include "ArvoldDevice.h"
#include "ArvoldFixture.h"

#include "MainDialogHooks.h"
#include "frmMain.h"

#include "forms/Buttons.h"
#include "forms/Labels.h"
#include "forms/ScriptedDialogs.h"
#include "runtime/Clock.h"

namespace arvoldtest {

// Arvold's dialog on the demo device, as the command handling opens it: its string table and
// pictures, its device hooks, the libraries the pages use, the scripted message seam and a manual
// clock (the one-second pauses of the parameter files return at once).
class DialogFixture : public ArvoldFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Display, as the command handling calls it once the LonMark object is found.
    frmMain_Form &display();
    MainDialogHooks &hooks() { return mainDialogHooks(); }
    // An update of a monitored network variable with `tag`, as frmLNS hands it to the device.
    void lampUpdate(int32_t tag) { dynamic_cast<LightControllerHooks &>(hooks()).lns_OnNetworkVariableUpdate(tag); }
    forms::TextBox &box(int16_t i) { return frmMain().TextBox(i); }
    forms::CheckBox &check(int16_t i) { return frmMain().ctl<forms::CheckBox>("CheckBox", i); }
    forms::OptionButton &option(int16_t i) { return frmMain().ctl<forms::OptionButton>("OptionButton", i); }
    // The device's lamp feedback network variable in the database.
    int64_t lampNvId();
    // The message boxes shown so far, line breaks as "|".
    QStringList messages() const;
    // The observation log of the object server from entry `from` on.
    QStringList serverLog(qsizetype from = 0) const;

    std::shared_ptr<forms::ScriptedDialogs> dialogs;
    std::unique_ptr<rt::ScopedManualClock> clock;
    QString programFolder;
};

} // namespace arvoldtest
