#pragma once
#include "BelrixDevice.h"
#include "CpMirror.h"
#include "CpTransfer.h"

#include "DemoDialogTest.h"
#include "DemoSensor.h"

#include "MainDialogLink.h"
#include "SessionState.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/ScriptedDialogs.h"
#include "lns/NetworkModel.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace belrixtest {

using namespace qor;
using namespace qor::framework;
using namespace belrix;

// Belrix on the demo temperature sensor (the program's own XIF and INI files), the session opened
// down to the sensor's block, a recording splash window, the error manager's answers scripted
// (`answer`, the errors reported in `reported`), the message seam scripted and a manual clock, on
// the offscreen screen of the library windows' tests.
plugintest::DemoPlugIn belrixUnderTest();

class BelrixFixture : public plugintest::DemoDialogTest {
protected:
    BelrixFixture() : DemoDialogTest(belrixUnderTest()) {}
    void SetUp() override;

    BelrixDevice &device() { return dynamic_cast<BelrixDevice &>(mainDialogHooks()); }
    int64_t temperatureNvId() { return deviceNvId(QStringLiteral("nvoTemperature")); }
};

inline constexpr int32_t kRed = 255;

} // namespace belrixtest
