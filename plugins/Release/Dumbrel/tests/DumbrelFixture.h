#pragma once
#include "CpMirror.h"
#include "CpTransfer.h"
#include "DumbrelDevice.h"
#include "LiveCommands.h"

#include "DemoDialogTest.h"

#include "SessionState.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/ScriptedDialogs.h"
#include "lns/NetworkModel.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace dumbreltest {

using namespace qor;
using namespace qor::framework;
using namespace dumbrel;

// Dumbrel as its tests run it: network "Demo" with subsystem "Floor" and the receiver "Receiver"
// of the template imported from the program's own XIF file (with the template's values), the INI
// file of the program, and the session opened down to the first channel.
plugintest::DemoPlugIn dumbrelUnderTest();

class DumbrelFixture : public plugintest::DemoDialogTest {
protected:
    DumbrelFixture() : DemoDialogTest(dumbrelUnderTest()) {}

    DumbrelDevice &device() { return dynamic_cast<DumbrelDevice &>(mainDialogHooks()); }

    // Channel c's (1 to 5) CP of that name.
    lns::CpRow deviceCp(int channel, const QString &name);
    void setDeviceRaw(int channel, const QString &name, const QByteArray &raw)
    {
        model->setCpRaw(deviceCp(channel, name).id, raw, "test");
    }
    QByteArray deviceRaw(int channel, const QString &name) { return deviceCp(channel, name).raw; }
    // The command NV of object n (1 to 5 the channels, 6 the preset object).
    int64_t commandNvId(int n);
    void setCommand(int n, const QByteArray &raw) { model->setNvRaw(commandNvId(n), raw, "test"); }
};

} // namespace dumbreltest
