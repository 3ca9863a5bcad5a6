#pragma once
#include "CpMirror.h"
#include "CpSet.h"

#include "M_LcaSupport.h"
#include "MainDialogLink.h"
#include "PlugInSettings.h"
#include "SessionState.h"
#include "frmLNS.h"

#include "DemoDevice.h"
#include "RecordingSplash.h"

#include "automation/ClassRegistry.h"
#include "automation/ErrorFrame.h"
#include "lns/NetworkDb.h"
#include "lns/NetworkModel.h"
#include "lns/ObjectServer.h"
#include "lns/Xif.h"

#include "Qor_IniFil.h"
#include "Qor_SplScr.h"
#include "Qor_StrUtl.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace arvoldtest {

using namespace qor;
using namespace qor::framework;
using namespace arvold;

struct RecordingDialog : MainDialogFrame {
    std::vector<int16_t> progress;
    void paintPending() override {}
    void setProgressBarValue(int16_t v) override { progress.push_back(v); }
};

// Arvold on a network database in a temporary folder: network "Demo" with subsystem "Floor" and
// the device "Controller" of the template imported from the program's own XIF file, the INI file
// of the program, and the session opened down to the device's light-controller block.
class ArvoldFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The device's CP of that name, as the database holds it.
    lns::CpRow deviceCp(const QString &name);
    void setDeviceRaw(const QString &name, const QByteArray &raw);
    QByteArray deviceRaw(const QString &name) { return deviceCp(name).raw; }
    QStringList journalKinds(const QString &kind);
    QString format(int cp) { return gCps()[size_t(cp)]->get(9).toString(); }

    QTemporaryDir dir;
    arvoldsupport::DemoNetwork network;
    lns::NetworkModel *model = nullptr;
    int64_t deviceId = 0;
    // The splash bar's values in the order they were set.
    QStringList splashProgress() const;
    std::shared_ptr<RecordingSplash> splash = std::make_shared<RecordingSplash>();
    RecordingDialog dialog;
    std::vector<int32_t> reported;
    int answer = 2;
};

} // namespace arvoldtest
