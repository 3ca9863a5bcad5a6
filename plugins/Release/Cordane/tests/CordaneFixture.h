#pragma once
#include "CordaneDevice.h"
#include "CpMirror.h"
#include "CpSet.h"
#include "ValueBoxes.h"

#include "CordaneDemo.h"
#include "RecordingSplash.h"

#include "MainDialogHooks.h"
#include "MainDialogLink.h"
#include "SessionState.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/Buttons.h"
#include "forms/Labels.h"
#include "forms/ScriptedDialogs.h"
#include "lns/NetworkModel.h"
#include "runtime/Clock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace cordanetest {

using namespace qor;
using namespace qor::framework;
using namespace cordane;

struct RecordingDialog : MainDialogFrame {
    std::vector<int16_t> progress;
    void paintPending() override {}
    void setProgressBarValue(int16_t v) override { progress.push_back(v); }
};

// Cordane's session on the demo device in a temporary folder, with the program's own INI and XIF
// files, a recording splash window and an error manager that answers `answer` and notes the
// error numbers. The CP transfers report their progress to `dialog`.
class CordaneFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    int64_t cpId(const QString &name);
    void setDeviceRaw(const QString &name, const QByteArray &raw);
    QByteArray deviceRaw(const QString &name);
    // The journal rows of `kind` after row `after`, as "object detail".
    QStringList journal(const QString &kind, int64_t after = 0);
    int64_t lastJournalId()
    {
        const auto rows = model->journalRows();
        return rows.empty() ? 0 : rows.back().id;
    }
    QString format(int cp) { return gCps()[size_t(cp)]->get(9).toString(); }
    QStringList splashProgress() const;

    QTemporaryDir dir;
    cordanesupport::Demo demo;
    lns::NetworkModel *model = nullptr;
    std::shared_ptr<RecordingSplash> splash = std::make_shared<RecordingSplash>();
    RecordingDialog dialog;
    std::vector<int32_t> reported;
    std::vector<QString> reportedTexts;
    int answer = 2;
};

// Cordane's dialog on the demo device, as the command handling opens it, with the scripted
// message seam and a manual clock.
class DialogFixture : public CordaneFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    frmMain_Form &display();
    MainDialogHooks &hooks() { return mainDialogHooks(); }
    CordaneDevice &device() { return dynamic_cast<CordaneDevice &>(hooks()); }
    forms::TextBox &box(int16_t i) { return frmMain().TextBox(i); }
    forms::CheckBox &check(int16_t i) { return frmMain().ctl<forms::CheckBox>("CheckBox", i); }
    forms::OptionButton &option(int16_t i) { return frmMain().ctl<forms::OptionButton>("OptionButton", i); }
    // Types `text` into box i as a user would (the box's text replaced) and leaves it.
    void enter(int16_t i, const QString &text);
    int64_t lampNvId();
    // The message boxes shown so far, line breaks as "|".
    QStringList messages() const;

    std::shared_ptr<forms::ScriptedDialogs> dialogs;
    std::unique_ptr<rt::ScopedManualClock> clock;
};

inline constexpr int32_t kRed = 255, kWindowText = int32_t(0x80000008), kButtonFace = int32_t(0x8000000F),
                         kWindow = int32_t(0x80000005);

} // namespace cordanetest
