#pragma once
#include "TestDevice.h"

#include "automation/Dispatch.h"

namespace fwtest {

// The test device of a second-revision program: the pages of TestDevice, filled by a Display that
// binds the lamp actuator's CPs "Level" and "SlaveOffSet" through the INI file, monitors its NV 1
// and reads both CPs, and a send that writes them back, all through the second revision's CP and
// NV access.
class Rev2TestDevice : public TestDevice {
public:
    static constexpr const char *kSection = "Qor Test PlugIn CPs 1.0 ";
    qor::ObjectRef cpLevel, cpOffset;

    void Display() override;
    void WriteParameters() override;
    void ReleaseCps() override;
};

} // namespace fwtest
