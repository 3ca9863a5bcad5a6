#pragma once
#include "RecordingSplash.h"
#include "ShellFixture.h"

#include <memory>

namespace fwtest {

// The test plug-in ready for its host's commands, as Main and the first Application left it:
// its texts for the start-up and the commands, its INI file (the template "Dimmer" with the
// LonMark object 1 registered) in the program folder, the libraries the command handling uses and
// a recording splash window.
class SessionFixture : public ShellFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void writeIni(const QByteArray &text);
    // The session's server, kept to see that it went.
    std::weak_ptr<Dispatch> serverRef;
    std::shared_ptr<RecordingSplash> splash = std::make_shared<RecordingSplash>();
public:
    static constexpr const char *kIni = "[Device Templates 1.0]\nDeviceTemplate_1=80:00:0C:50:3C:03:04:1A\n"
                                        "[LNS Registration 1.0 :DeviceTemplate_1]\nLNS_Reg_1=1\n";
};

} // namespace fwtest
