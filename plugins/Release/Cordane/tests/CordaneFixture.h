#pragma once
#include "CordaneDevice.h"
#include "CpMirror.h"
#include "CpSet.h"
#include "ValueBoxes.h"

#include "DemoDialogTest.h"

#include "MainDialogHooks.h"
#include "MainDialogLink.h"
#include "SessionState.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/Buttons.h"
#include "forms/Labels.h"
#include "forms/ScriptedDialogs.h"
#include "lns/NetworkModel.h"
#include "runtime/Clock.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace cordanetest {

using namespace qor;
using namespace qor::framework;
using namespace cordane;

// Cordane as its tests run it: its demo device with the template's values, the program's own INI
// and XIF files, and its session opened down to the light-controller block.
plugintest::DemoPlugIn cordaneUnderTest();

class CordaneFixture : public plugintest::DemoSessionTest {
protected:
    CordaneFixture() : DemoSessionTest(cordaneUnderTest()) {}
    QString format(int cp) { return gCps()[size_t(cp)]->get(9).toString(); }
};

// Cordane's dialog on the demo device, as the command handling opens it.
class DialogFixture : public plugintest::DemoDialogTest {
protected:
    DialogFixture() : DemoDialogTest(cordaneUnderTest()) {}

    CordaneDevice &device() { return dynamic_cast<CordaneDevice &>(hooks()); }
    int64_t lampNvId() { return deviceNvId(QStringLiteral("nvoLampValue")); }
};

inline constexpr int32_t kRed = 255, kWindowText = int32_t(0x80000008), kButtonFace = int32_t(0x8000000F),
                         kWindow = int32_t(0x80000005);

} // namespace cordanetest
