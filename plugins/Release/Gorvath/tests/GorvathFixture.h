#pragma once
#include "CpMirror.h"
#include "CpTransfer.h"
#include "GorvathDevice.h"

#include "DemoPushButton.h"
#include "RecordingSplash.h"

#include "SessionState.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/Buttons.h"
#include "forms/ScriptedDialogs.h"
#include "lns/NetworkModel.h"
#include "runtime/Clock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace gorvathtest {

using namespace qor;
using namespace qor::framework;
using namespace gorvath;

// Gorvath on the demo push button (the program's own XIF and INI files unless a test writes its
// own INI), the session opened down to push button 1's block, a recording splash window, the
// error manager's answers scripted (`answer`; the errors reported in `reported`), the message seam
// scripted and a manual clock.
class GorvathFixture : public ::testing::Test {
protected:
    void SetUp() override { open(QStringLiteral(GORVATH_SOURCE_DIR "/Gorvath.ini")); }
    void TearDown() override;
    void open(const QString &iniPath);

    // Display, as the command handling calls it once the block is found.
    frmMain_Form &display();
    GorvathDevice &device() { return dynamic_cast<GorvathDevice &>(mainDialogHooks()); }
    forms::TextBox &box(int16_t i) { return frmMain().TextBox(i); }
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
    QStringList journalKinds(const QString &kind);
    // The message boxes shown so far, line breaks as "|".
    QStringList messages() const;
    QStringList splashProgress() const;
    void refuse(const QString &kind, int64_t objectId, const QString &member, const QString &access, int times = 1)
    {
        model->addFault(lns::FaultRow{0, kind, objectId, member, access, 70, times});
    }

    QTemporaryDir dir;
    plugintest::DemoNetwork network;
    int64_t deviceId = 0;
    lns::NetworkModel *model = nullptr;
    std::shared_ptr<RecordingSplash> splash = std::make_shared<RecordingSplash>();
    std::shared_ptr<forms::ScriptedDialogs> dialogs;
    std::unique_ptr<rt::ScopedManualClock> clock;
    std::vector<int32_t> reported;
    int answer = 2;
};

inline constexpr int32_t kRed = 255;

} // namespace gorvathtest
