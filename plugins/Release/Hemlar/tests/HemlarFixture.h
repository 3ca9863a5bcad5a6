#pragma once
#include "CpMirror.h"
#include "CpTransfer.h"
#include "HemlarDevice.h"

#include "DemoOccupancySensor.h"
#include "DemoDialogTest.h"

#include "SessionState.h"

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace hemlartest {

using namespace qor;
using namespace qor::framework;
using namespace hemlar;

// Hemlar on the demo occupancy sensor (the program's own XIF and INI files, the template's values:
// hold 3060, maximum send 3000), the session opened down to the sensor's object.
plugintest::DemoPlugIn hemlarUnderTest();

class HemlarFixture : public plugintest::DemoDialogTest {
protected:
    HemlarFixture() : DemoDialogTest(hemlarUnderTest()) {}

    HemlarDevice &device() { return dynamic_cast<HemlarDevice &>(mainDialogHooks()); }
    // The two-byte CPs as whole numbers.
    void setDeviceRaw(const QString &name, int32_t raw);
    int32_t deviceRaw(const QString &name);
    int64_t occupancyNvId() { return deviceNvId(QStringLiteral("nvoOccupancy")); }
};

inline constexpr int32_t kRed = 255;

} // namespace hemlartest
