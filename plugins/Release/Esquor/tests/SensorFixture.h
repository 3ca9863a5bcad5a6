#pragma once
#include "EsquorDevice.h"
#include "EsquorRecord.h"
#include "SensorCps.h"
#include "SensorNetwork.h"

#include "MainDialogHooks.h"
#include "SessionState.h"
#include "frmMain.h"

#include "RecordingSplash.h"

#include "automation/ErrorFrame.h"
#include "forms/Labels.h"
#include "forms/ScriptedDialogs.h"
#include "lns/NetworkModel.h"
#include "runtime/Clock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace esquortest {

using namespace qor;
using namespace qor::framework;
using namespace esquor;

// Esquor on the demo light sensors in a temporary folder, with the program's INI and XIF files, a
// recording splash window, the scripted message seam, a manual clock and an error manager that
// answers `answer`. open() opens the session on one sensor; the dialog is the real frmMain.
class SensorFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void open(const QString &device);
    frmMain_Form &display();
    EsquorDevice &device() { return dynamic_cast<EsquorDevice &>(mainDialogHooks()); }
    forms::TextBox &box(int16_t i) { return frmMain().TextBox(i); }

    // The open sensor's device in the network.
    int64_t sensorId() const;
    lns::CpRow cp(const QString &name);
    int64_t nvId(const QString &name);
    void setCpRaw(const QString &name, const QByteArray &raw) { model->setCpRaw(cp(name).id, raw, "test"); }
    void setNvRaw(const QString &name, const QByteArray &raw) { model->setNvRaw(nvId(name), raw, "test"); }
    // The journal's rows after `from` as "kind detail", writes of CPs and NVs as "cp-put <name>".
    QStringList writesSince(int64_t from);
    int64_t lastJournalId();
    QStringList messages() const;

    QTemporaryDir dir;
    esquorsupport::DemoNetwork network;
    lns::NetworkModel *model = nullptr;
    QString deviceName;
    std::shared_ptr<RecordingSplash> splash = std::make_shared<RecordingSplash>();
    std::shared_ptr<forms::ScriptedDialogs> dialogs;
    std::unique_ptr<rt::ScopedManualClock> clock;
    std::vector<int32_t> reported;
    int answer = 2;
};

} // namespace esquortest
