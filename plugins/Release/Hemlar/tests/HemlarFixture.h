#pragma once
#include "CpMirror.h"
#include "CpTransfer.h"
#include "HemlarDevice.h"

#include "DemoOccupancySensor.h"
#include "DeviceDialogFixture.h"

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace hemlartest {

using namespace qor;
using namespace qor::framework;
using namespace hemlar;

// Hemlar on the demo occupancy sensor (the program's own XIF and INI files, the template's values:
// hold 3060, maximum send 3000), the session opened down to the sensor's object.
class HemlarFixture : public plugintest::DeviceDialogFixture {
protected:
    void SetUp() override;

    HemlarDevice &device() { return dynamic_cast<HemlarDevice &>(mainDialogHooks()); }
    // The two-byte CPs as whole numbers.
    void setDeviceRaw(const QString &name, int32_t raw);
    int32_t deviceRaw(const QString &name);
    int64_t occupancyNvId() { return deviceNvId(QStringLiteral("nvoOccupancy")); }
};

inline constexpr int32_t kRed = 255;

} // namespace hemlartest
