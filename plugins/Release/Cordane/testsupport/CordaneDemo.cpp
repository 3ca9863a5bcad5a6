/*
 * Builds a database with one demo device and opens the plug-in's session on it without the command
 * handling. createDemo comes first: it points the session at the database and creates the names
 * that openSession then looks up. The session lives in program-wide state, so closeSession has to
 * run before the next test starts from a clean state.
 */
#include "CordaneDemo.h"

#include "CordaneDevice.h"
#include "CordaneSettings.h"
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

namespace cordanesupport {

using namespace qor;
using namespace qor::framework;

// Defaulted here and not in the header, which only forward-declares the two classes: unique_ptr
// needs the complete type to delete them.
Demo::Demo() = default;
Demo::~Demo() = default;
Demo::Demo(Demo &&) noexcept = default;
Demo &Demo::operator=(Demo &&) noexcept = default;

Demo createDemo(const QString &path, const QString &xifPath)
{
    // Stays set after the return; closeSession takes it away again.
    qputenv(lns::NetworkDb::kPathVariable, path.toLocal8Bit());
    Demo d;
    d.db = std::make_unique<lns::NetworkDb>(path, lns::NetworkDb::OpenMode::Create);
    // The model works on the database object, so it is declared after it in Demo and destroyed
    // before it.
    d.model = std::make_unique<lns::NetworkModel>(*d.db);
    lns::NetworkModel &m = *d.model;
    m.createNetwork("Demo", "Sys", {"Floor"});
    // Dereferenced unchecked, since the network was created just above.
    const int64_t system = *m.systemByNumber(*m.findNetwork("Demo"), 1);
    const int64_t deviceTemplate = m.createTemplate(system, "Cordane Light Controller");
    lns::importXif(m, system, deviceTemplate, xifPath);
    d.deviceId = m.addDevice(*m.findSubsystem(system, "Floor"), "Channels", deviceTemplate);
    return d;
}

bool openSession(const QString &iniPath)
{
    resetPlugIn();
    cordane::CpMirrorVar() = {};
    // Before anything that reads plugInSettings(), such as the parameter file header below.
    installPlugIn(cordane::cordaneSettings());
    M_PlugInState &s = plugIn();
    s.gStrUtl = createObject<Qor_StrUtl>("Qor_StringUtility.Qor_StrUtl");
    s.gIniFil = createObject<Qor_IniFil>("Qor_IniFile.Qor_IniFil");
    s.gIniFil->setIniFilename(iniPath);
    s.gWinUtl = createObject<Qor_WinUtl>("Qor_WindowsUtility.Qor_WinUtl");
    s.gFilUtl = createObject<Qor_FilUtl>("Qor_FileUtility.Qor_FilUtl");
    s.gKbdUtl = createObject<Qor_KbdUtl>("Qor_KeyboardUtility.Qor_KbdUtl");
    s.gObjectServer = frmLNS().lns();
    s.gToolTips = VbTrue;
    s.gParamFileHeader = {plugInSettings().headerName, QStringLiteral("1.0")};
    mainDialogValues() = {};
    installMainDialogHooks(std::make_shared<cordane::CordaneDevice>());
    LcaOpenServer(VbFalse);
    // The subsystem is looked up only once the network is open. On false, what has been set up so
    // far stays in place.
    if (!LcaOpenNetwork("Demo").isTrue() ||
        !LcaFindSubsystem(s.gSubsystems, "Floor", s.gSubsystem, s.gAppDevices).isTrue())
        return false;
    auto item = [](const ObjectRef &collection, const char *name) {
        Args a{Variant(name)};
        return collection->get(8, a).toObject();
    };
    // Each object is reached through the one before: device, its LonMark objects, then the block
    // by name.
    s.gAppDevice = item(s.gAppDevices, "Channels");
    s.gLonMarkObjects = s.gAppDevice->get(9).toObject()->get("LonMarkObjects").toObject();
    Args block{Variant("LightController")};
    s.gLonMarkObject = s.gLonMarkObjects->get(4, block).toObject();
    s.gDeviceTemplate = s.gAppDevice->get(16).toObject();
    s.gDeviceFound = VbTrue;
    return true;
}

void closeSession()
{
    // The CP objects go first, while the session they came from is still open.
    releaseCpSet(cordane::cpSetTransfer());
    LcaCloseSessionChain();
    resetPlugIn();
    frmLNS().unload();
    mainDialogValues() = {};
    installMainDialogHooks(nullptr);
    qunsetenv(lns::NetworkDb::kPathVariable);
}

} // namespace cordanesupport
