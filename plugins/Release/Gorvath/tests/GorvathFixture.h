#pragma once
#include "CpMirror.h"
#include "CpTransfer.h"
#include "GorvathDevice.h"

#include "DemoPushButton.h"
#include "DemoDialogTest.h"

#include "SessionState.h"

#include "forms/Buttons.h"

#include <array>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace gorvathtest {

using namespace qor;
using namespace qor::framework;
using namespace gorvath;

// Gorvath on the demo push button (the program's own XIF and INI files unless a test writes its
// own INI), the session opened down to push button 1's block.
plugintest::DemoPlugIn gorvathUnderTest();

class GorvathFixture : public plugintest::DemoDialogTest {
protected:
    GorvathFixture() : DemoDialogTest(gorvathUnderTest()) {}

    GorvathDevice &device() { return dynamic_cast<GorvathDevice &>(mainDialogHooks()); }
    forms::CheckBox &toggle(int16_t i);
    // Column 2 ("Latest Command") and 3 ("%") of push button i + 1's row.
    QStringList row(int i) const;

    // A CP or NV of push button i + 1's block.
    lns::CpRow deviceCp(int button, const QString &name);
    int64_t commandNvId(int button);
    void setDeviceRaw(int button, const QString &name, const QByteArray &raw)
    {
        model->setCpRaw(deviceCp(button, name).id, raw, "test");
    }
    // All six CPs as the device holds them: PB1 DimSpeed, SwitchOffTimer, ToggleSwitch, PB2 ...
    void setDeviceValues(const std::array<int32_t, 6> &raw);
    // The raw writes that reached the device since the journal row `from`, as "Block/CP hex".
    QStringList cpWrites(qint64 from = 0);
};

inline constexpr int32_t kRed = 255;

} // namespace gorvathtest
