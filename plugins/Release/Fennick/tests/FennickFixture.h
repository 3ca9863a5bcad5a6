#pragma once
#include "CpMirror.h"
#include "CpTransfer.h"
#include "FennickDevice.h"

#include "DemoNode.h"
#include "RecordingSplash.h"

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

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << QString(s).replace(QChar(0), QStringLiteral("\\0")).toStdString() << '"';
}

namespace fennicktest {

using namespace qor;
using namespace qor::framework;
using namespace fennick;
using fennicksupport::Template;

// Fennick on a demo network node of one of the four templates (the program's own XIF and INI
// files unless a test writes its own INI), the session opened down to the node object, a
// recording splash window, the error manager's answers scripted (`answer`; the errors reported
// in `reported`), the message seam scripted and a manual clock. SetUp opens the node with both
// optional CPs; open() starts again on another template.
class FennickFixture : public ::testing::Test {
protected:
    void SetUp() override { open(Template::Both); }
    void TearDown() override { close(); }
    void open(Template kind, const QString &iniPath = QStringLiteral(FENNICK_SOURCE_DIR "/Fennick.ini"));
    void close();

    // Display, as the command handling calls it once the node object is found.
    frmMain_Form &display();
    FennickDevice &device() { return dynamic_cast<FennickDevice &>(mainDialogHooks()); }
    forms::CheckBox &bitBox(int16_t bit) { return frmMain().ctl<forms::CheckBox>("CheckBox", bit); }

    // The node object's CPs and NVs as the device holds them.
    lns::CpRow deviceCp(const QString &name);
    int64_t nvId(const QString &name);
    void setDeviceRaw(const QString &name, const QByteArray &raw) { model->setCpRaw(deviceCp(name).id, raw, "test"); }
    // The location label's 31 bytes: `text` and zeros.
    static QByteArray label(const QByteArray &text) { return text + QByteArray(31 - text.size(), '\0'); }
    // The raw writes that reached the device since the journal row `from`, as "CP hex".
    QStringList cpWrites(qint64 from = 0);
    QStringList journalKinds(const QString &kind, qint64 from = 0);
    qint64 lastJournalId() { return model->journalRows().empty() ? 0 : model->journalRows().back().id; }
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
    std::shared_ptr<RecordingSplash> splash;
    std::shared_ptr<forms::ScriptedDialogs> dialogs;
    std::unique_ptr<rt::ScopedManualClock> clock;
    std::vector<int32_t> reported;
    int answer = 1;
};

} // namespace fennicktest
