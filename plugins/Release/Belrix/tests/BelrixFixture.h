#pragma once
#include "BelrixDevice.h"
#include "CpMirror.h"
#include "CpTransfer.h"

#include "DemoSensor.h"
#include "DialogSeams.h"
#include "RecordingSplash.h"

#include "MainDialogLink.h"
#include "SessionState.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/ScriptedDialogs.h"
#include "lns/NetworkModel.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace belrixtest {

using namespace qor;
using namespace qor::framework;
using namespace belrix;

// Belrix on the demo temperature sensor (the program's own XIF and INI files), the session opened
// down to the sensor's block, a recording splash window, the error manager's answers scripted
// (`answer`, the errors reported in `reported`), the message seam scripted and a manual clock.
class BelrixFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Display, as the command handling calls it once the block is found.
    frmMain_Form &display();
    BelrixDevice &device() { return dynamic_cast<BelrixDevice &>(mainDialogHooks()); }
    forms::TextBox &box(int16_t i) { return frmMain().TextBox(i); }

    lns::CpRow deviceCp(const QString &name);
    void setDeviceRaw(const QString &name, const QByteArray &raw) { model->setCpRaw(deviceCp(name).id, raw, "test"); }
    QByteArray deviceRaw(const QString &name) { return deviceCp(name).raw; }
    int64_t temperatureNvId();
    // Journal details of one kind ("download", "call-39", ...), oldest first.
    QStringList journalKinds(const QString &kind);
    // The observation log of the object server from entry `from` on.
    QStringList serverLog(qsizetype from = 0) const;
    // The message boxes shown so far, line breaks as "|".
    QStringList messages() const;
    QStringList splashProgress() const;
    void refuse(const QString &kind, int64_t objectId, const QString &member, const QString &access, int times = 1)
    {
        model->addFault(lns::FaultRow{0, kind, objectId, member, access, 70, times});
    }

    QTemporaryDir dir;
    plugintest::DemoNetwork sensor;
    int64_t deviceId = 0;
    lns::NetworkModel *model = nullptr;
    std::shared_ptr<RecordingSplash> splash = std::make_shared<RecordingSplash>();
    plugintest::DialogSeams seams;
    std::shared_ptr<forms::ScriptedDialogs> &dialogs = seams.dialogs;
    std::vector<int32_t> reported;
    int answer = 2;
};

inline constexpr int32_t kRed = 255;

} // namespace belrixtest
