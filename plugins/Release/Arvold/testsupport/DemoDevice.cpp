#include "DemoDevice.h"

#include "ArvoldDevice.h"
#include "ArvoldSettings.h"
#include "CpMirror.h"
#include "CpSet.h"

#include "M_LcaSupport.h"
#include "MainDialogHooks.h"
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

namespace arvoldsupport {

using namespace qor;
using namespace qor::framework;

namespace {
ObjectRef itemOf(const ObjectRef &collection, DispId member, const Variant &key)
{
    Args a{key};
    return collection->get(member, a).toObject();
}
} // namespace

DemoNetwork::DemoNetwork() = default;
DemoNetwork::~DemoNetwork() = default;
DemoNetwork::DemoNetwork(DemoNetwork &&) noexcept = default;
DemoNetwork &DemoNetwork::operator=(DemoNetwork &&) noexcept = default;

DemoNetwork createDemoNetwork(const QString &path, const QString &xifPath)
{
    qputenv(lns::NetworkDb::kPathVariable, path.toLocal8Bit());
    DemoNetwork n;
    n.db = std::make_unique<lns::NetworkDb>(path, lns::NetworkDb::OpenMode::Create);
    n.model = std::make_unique<lns::NetworkModel>(*n.db);
    n.model->createNetwork("Demo", "Sys", {"Floor"});
    int64_t systemId = *n.model->systemByNumber(*n.model->findNetwork("Demo"), 1);
    int64_t templateId = n.model->createTemplate(systemId, "Arvold Light Controller");
    lns::importXif(*n.model, systemId, templateId, xifPath);
    n.deviceId = n.model->addDevice(*n.model->findSubsystem(systemId, "Floor"), "Controller", templateId);
    return n;
}

bool openDemoSession(const QString &iniPath)
{
    resetPlugIn();
    arvold::CpMirrorVar() = {};
    installPlugIn(arvold::arvoldSettings());
    M_PlugInState &s = plugIn();
    s.gStrUtl = createObject<Qor_StrUtl>("Qor_StringUtility.Qor_StrUtl");
    s.gIniFil = createObject<Qor_IniFil>("Qor_IniFile.Qor_IniFil");
    s.gIniFil->setIniFilename(iniPath);
    s.gObjectServer = frmLNS().lns();
    LcaOpenServer(VbFalse);
    if (!LcaOpenNetwork("Demo").isTrue() ||
        !LcaFindSubsystem(s.gSubsystems, "Floor", s.gSubsystem, s.gAppDevices).isTrue())
        return false;
    s.gAppDevice = itemOf(s.gAppDevices, 8, Variant("Controller"));
    s.gLonMarkObjects = s.gAppDevice->get(9).toObject()->get("LonMarkObjects").toObject();
    s.gLonMarkObject = itemOf(s.gLonMarkObjects, 4, Variant("LightController"));
    s.gDeviceTemplate = s.gAppDevice->get(16).toObject();
    return true;
}

void prepareDialog()
{
    M_PlugInState &s = plugIn();
    s.gWinUtl = createObject<Qor_WinUtl>("Qor_WindowsUtility.Qor_WinUtl");
    s.gFilUtl = createObject<Qor_FilUtl>("Qor_FileUtility.Qor_FilUtl");
    s.gKbdUtl = createObject<Qor_KbdUtl>("Qor_KeyboardUtility.Qor_KbdUtl");
    s.gToolTips = VbTrue;
    s.gDeviceFound = VbTrue;
    s.gParamFileHeader = {plugInSettings().headerName, QStringLiteral("1.0")};
    mainDialogValues() = {};
    installMainDialogHooks(std::make_shared<arvold::ArvoldDevice>());
}

void closeDemoSession()
{
    arvold::releaseCps();
    LcaCloseSessionChain();
    resetPlugIn();
    frmLNS().unload();
    mainDialogValues() = {};
    installMainDialogHooks(nullptr);
    qunsetenv(lns::NetworkDb::kPathVariable);
}

} // namespace arvoldsupport
