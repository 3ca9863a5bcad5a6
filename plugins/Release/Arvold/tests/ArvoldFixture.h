#pragma once
#include "CpMirror.h"
#include "CpSet.h"

#include "M_LcaSupport.h"
#include "MainDialogLink.h"
#include "PlugInSettings.h"
#include "SessionState.h"
#include "frmLNS.h"

#include "DemoDevice.h"
#include "DemoDialogTest.h"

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
using plugintest::RecordingDialog;

// Arvold as its tests run it: network "Demo" with subsystem "Floor" and the device "Controller"
// of the template imported from the program's own XIF file, with the template's values, the INI
// file of the program, and the session opened down to the device's light-controller block.
plugintest::DemoPlugIn arvoldUnderTest();

class ArvoldFixture : public plugintest::DemoSessionTest {
protected:
    ArvoldFixture() : DemoSessionTest(arvoldUnderTest()) {}
    QString format(int cp) { return gCps()[size_t(cp)]->get(9).toString(); }
};

} // namespace arvoldtest
