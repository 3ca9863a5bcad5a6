#pragma once
#include "CpMirror.h"
#include "CpTransfer.h"
#include "DumbrelDevice.h"
#include "LiveCommands.h"

#include "DemoReceiver.h"
#include "DialogTestScope.h"
#include "RecordingSplash.h"

#include "MainDialogLink.h"
#include "SessionState.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "lns/NetworkModel.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace dumbreltest {

using namespace qor;
using namespace qor::framework;
using namespace dumbrel;

// Dumbrel on the demo receiver (the program's own XIF and INI files), the session opened down to
// its first channel, a recording splash window, the error manager's answers scripted (`answer`,
// the errors reported in `reported`), the message seam scripted and a manual clock (`scope`).
class DumbrelFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Display, as the command handling calls it once the object is found.
    frmMain_Form &display();
    DumbrelDevice &device() { return dynamic_cast<DumbrelDevice &>(mainDialogHooks()); }
    forms::TextBox &box(int16_t i) { return frmMain().TextBox(i); }

    // Channel c's (1 to 5) CP of that name, the preset object's object for 6.
    lns::CpRow deviceCp(int channel, const QString &name);
    void setDeviceRaw(int channel, const QString &name, const QByteArray &raw)
    {
        model->setCpRaw(deviceCp(channel, name).id, raw, "test");
    }
    QByteArray deviceRaw(int channel, const QString &name) { return deviceCp(channel, name).raw; }
    // The command NV of object n (1 to 5 the channels, 6 the preset object).
    int64_t commandNvId(int n);
    void setCommand(int n, const QByteArray &raw) { model->setNvRaw(commandNvId(n), raw, "test"); }
    QStringList messages() const { return scope->messages(); }
    QStringList splashProgress() const;
    void refuse(const QString &kind, int64_t objectId, const QString &member, const QString &access, int times = 1)
    {
        model->addFault(lns::FaultRow{0, kind, objectId, member, access, 70, times});
    }

    QTemporaryDir dir;
    plugintest::DemoNetwork receiver;
    int64_t deviceId = 0;
    lns::NetworkModel *model = nullptr;
    std::shared_ptr<RecordingSplash> splash = std::make_shared<RecordingSplash>();
    std::unique_ptr<plugintest::DialogTestScope> scope;
    forms::ScriptedDialogs *dialogs = nullptr;
    std::vector<int32_t> reported;
    int answer = 2;
};

} // namespace dumbreltest
