#pragma once
#include "CpMirror.h"
#include "CpTransfer.h"
#include "HemlarDevice.h"

#include "DemoOccupancySensor.h"
#include "RecordingSplash.h"

#include "MainDialogLink.h"
#include "SessionState.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/ScriptedDialogs.h"
#include "lns/NetworkModel.h"
#include "runtime/Clock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace hemlartest {

using namespace qor;
using namespace qor::framework;
using namespace hemlar;

// Hemlar on the demo occupancy sensor (the program's own XIF and INI files, the template's values:
// hold 3060, maximum send 3000), the session opened down to the sensor's object, a recording
// splash window, the error manager's answers scripted (`answer`, the errors reported in
// `reported`), the message seam scripted and a manual clock.
class HemlarFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Display, as the command handling calls it once the object is found.
    frmMain_Form &display();
    HemlarDevice &device() { return dynamic_cast<HemlarDevice &>(mainDialogHooks()); }
    forms::TextBox &box(int16_t i) { return frmMain().TextBox(i); }

    lns::CpRow deviceCp(const QString &name);
    void setDeviceRaw(const QString &name, int32_t raw);
    int32_t deviceRaw(const QString &name);
    int64_t occupancyNvId();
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
    std::shared_ptr<forms::ScriptedDialogs> dialogs;
    std::unique_ptr<rt::ScopedManualClock> clock;
    std::vector<int32_t> reported;
    int answer = 2;
};

inline constexpr int32_t kRed = 255;

} // namespace hemlartest
