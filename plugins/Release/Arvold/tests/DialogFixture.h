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
// clock.
class DialogFixture : public plugintest::DemoDialogTest {
protected:
    DialogFixture() : DemoDialogTest(arvoldUnderTest()) {}

    // The device's lamp feedback network variable in the database.
    int64_t lampNvId() { return deviceNvId(QStringLiteral("nvoLampValue")); }
};

} // namespace arvoldtest
