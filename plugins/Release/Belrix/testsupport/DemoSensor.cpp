#include "DemoSensor.h"

#include "BelrixDevice.h"
#include "BelrixSettings.h"
#include "CpMirror.h"
#include "CpTransfer.h"

#include "DialogFlags.h"
#include "M_LcaSupport.h"
#include "SessionState.h"
#include "frmLNS.h"

#include "automation/ClassRegistry.h"
#include "lns/NetworkDb.h"
#include "lns/NetworkModel.h"
#include "lns/Xif.h"

#include "Qor_FilUtl.h"
#include "Qor_IniFil.h"
#include "Qor_KbdUtl.h"
#include "Qor_StrUtl.h"
#include "Qor_WinUtl.h"

namespace belrixsupport {

using namespace qor;
using namespace qor::framework;

DemoSensor createDemoSensor(const QString &path, const QString &xifPath)
{
    qputenv(lns::NetworkDb::kPathVariable, path.toLocal8Bit());
    DemoSensor d;
    d.db = std::make_shared<lns::NetworkDb>(path, lns::NetworkDb::OpenMode::Create);
    d.model = std::make_shared<lns::NetworkModel>(*d.db);
    d.model->createNetwork("Demo", "Sys", {"Floor"});
    const int64_t systemId = *d.model->systemByNumber(*d.model->findNetwork("Demo"), 1);
    const int64_t templateId = d.model->createTemplate(systemId, "Belrix Temperature Sensor");
    lns::importXif(*d.model, systemId, templateId, xifPath);
    d.deviceId = d.model->addDevice(*d.model->findSubsystem(systemId, "Floor"), "Sensor", templateId);
    return d;
}

bool openSensorSession(const QString &iniPath)
{
    resetPlugIn();
    belrix::CpMirrorVar() = {};
    gOnLine = gDisplayBusy = gFillingControls = VbFalse;
    installPlugIn(belrix::belrixSettings());
    M_PlugInState &s = plugIn();
    s.gStrUtl = createObject<Qor_StrUtl>("Qor_StringUtility.Qor_StrUtl");
    s.gIniFil = createObject<Qor_IniFil>("Qor_IniFile.Qor_IniFil");
    s.gWinUtl = createObject<Qor_WinUtl>("Qor_WindowsUtility.Qor_WinUtl");
    s.gFilUtl = createObject<Qor_FilUtl>("Qor_FileUtility.Qor_FilUtl");
    s.gKbdUtl = createObject<Qor_KbdUtl>("Qor_KeyboardUtility.Qor_KbdUtl");
    s.gIniFil->setIniFilename(iniPath);
    s.gToolTips = VbTrue;
    s.gParamFileHeader = {plugInSettings().headerName, QStringLiteral("1.0")};
    s.gObjectServer = frmLNS().lns();
    installMainDialogHooks(std::make_shared<belrix::BelrixDevice>());
    LcaOpenServer(VbFalse);
    if (!LcaOpenNetwork("Demo").isTrue() ||
        !LcaFindSubsystem(s.gSubsystems, "Floor", s.gSubsystem, s.gAppDevices).isTrue())
        return false;
    Args sensor{Variant("Sensor")}, block{Variant("TempSensor")};
    s.gAppDevice = s.gAppDevices->get(8, sensor).toObject();
    s.gLonMarkObjects = s.gAppDevice->get(9).toObject()->get("LonMarkObjects").toObject();
    s.gLonMarkObject = s.gLonMarkObjects->get(4, block).toObject();
    s.gDeviceTemplate = s.gAppDevice->get(16).toObject();
    s.gDeviceFound = VbTrue;
    return true;
}

void closeSensorSession()
{
    belrix::releaseCps();
    LcaCloseSessionChain();
    resetPlugIn();
    frmLNS().unload();
    installMainDialogHooks(nullptr);
    qunsetenv(lns::NetworkDb::kPathVariable);
}

} // namespace belrixsupport
