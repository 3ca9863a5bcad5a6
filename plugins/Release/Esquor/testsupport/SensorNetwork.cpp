#include "SensorNetwork.h"

#include "EsquorDevice.h"
#include "EsquorRecord.h"
#include "EsquorSettings.h"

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

namespace esquorsupport {

using namespace qor;
using namespace qor::framework;

SensorNetwork::SensorNetwork() = default;
SensorNetwork::~SensorNetwork() = default;
SensorNetwork::SensorNetwork(SensorNetwork &&) noexcept = default;
SensorNetwork &SensorNetwork::operator=(SensorNetwork &&) noexcept = default;

int64_t SensorNetwork::deviceId(const QString &name)
{
    const int64_t systemId = *model->systemByNumber(*model->findNetwork("Demo"), 1);
    for (const auto &d : model->devices(*model->findSubsystem(systemId, "Floor")))
        if (d.name == name)
            return d.id;
    return 0;
}

SensorNetwork createSensorNetwork(const QString &path, const QString &folder)
{
    qputenv(lns::NetworkDb::kPathVariable, path.toLocal8Bit());
    SensorNetwork n;
    n.db = std::make_unique<lns::NetworkDb>(path, lns::NetworkDb::OpenMode::Create);
    n.model = std::make_unique<lns::NetworkModel>(*n.db);
    n.model->createNetwork("Demo", "Sys", {"Floor"});
    const int64_t systemId = *n.model->systemByNumber(*n.model->findNetwork("Demo"), 1);
    const struct {
        const char *xif, *templateName, *device;
    } sensors[] = {{"Esquor.xif", "Esquor Light Sensor", kSiteSensor},
                   {"EsquorCompact.xif", "Esquor Light Sensor Compact", kCompactSensor},
                   {"EsquorReflection.xif", "Esquor Light Sensor Reflection", kReflectionSensor}};
    for (const auto &s : sensors) {
        const int64_t templateId = n.model->createTemplate(systemId, s.templateName);
        lns::importXif(*n.model, systemId, templateId, folder + QLatin1Char('/') + QLatin1String(s.xif));
        n.model->addDevice(*n.model->findSubsystem(systemId, "Floor"), s.device, templateId);
    }
    return n;
}

bool openSensorSession(const QString &iniPath, const QString &device)
{
    resetPlugIn();
    esquor::CpMirrorVar() = {};
    esquor::releaseSensor();
    installPlugIn(esquor::esquorSettings());
    M_PlugInState &s = plugIn();
    s.gStrUtl = createObject<Qor_StrUtl>("Qor_StringUtility.Qor_StrUtl");
    s.gIniFil = createObject<Qor_IniFil>("Qor_IniFile.Qor_IniFil");
    s.gWinUtl = createObject<Qor_WinUtl>("Qor_WindowsUtility.Qor_WinUtl");
    s.gFilUtl = createObject<Qor_FilUtl>("Qor_FileUtility.Qor_FilUtl");
    s.gKbdUtl = createObject<Qor_KbdUtl>("Qor_KeyboardUtility.Qor_KbdUtl");
    s.gIniFil->setIniFilename(iniPath);
    s.gToolTips = VbTrue;
    s.gDeviceFound = VbTrue;
    s.gParamFileHeader = {plugInSettings().headerName, QStringLiteral("1.0")};
    mainDialogValues() = {};
    installMainDialogHooks(std::make_shared<esquor::EsquorDevice>());
    s.gObjectServer = frmLNS().lns();
    LcaOpenServer(VbFalse);
    if (!LcaOpenNetwork("Demo").isTrue() || !LcaFindSubsystem(s.gSubsystems, "Floor", s.gSubsystem, s.gAppDevices).isTrue())
        return false;
    Args byName{Variant(device)};
    s.gAppDevice = s.gAppDevices->get(8, byName).toObject();
    s.gLonMarkObjects = s.gAppDevice->get(9).toObject()->get("LonMarkObjects").toObject();
    Args block{Variant(QStringLiteral("LightSensor"))};
    s.gLonMarkObject = s.gLonMarkObjects->get(4, block).toObject();
    s.gDeviceTemplate = s.gAppDevice->get(16).toObject();
    return true;
}

void closeSensorSession()
{
    esquor::releaseSensor();
    LcaCloseSessionChain();
    resetPlugIn();
    frmLNS().unload();
    mainDialogValues() = {};
    installMainDialogHooks(nullptr);
    qunsetenv(lns::NetworkDb::kPathVariable);
}

} // namespace esquorsupport
