/*
 * Creates a network database with demo devices and opens, prepares and closes a plug-in session on
 * one of them. createDemoNetwork has to run first, because openDemoSession opens the network by
 * name and looks up the device in it. prepareDialog comes after the session is open, since opening
 * resets the plug-in state it adds to. closeDemoSession ends the session and clears the shared
 * state and the environment variable, so that the next test starts afresh.
 */
#include "DemoNetwork.h"

#include "M_LcaSupport.h"
#include "MainDialogHooks.h"
#include "PlugInSettings.h"
#include "SessionState.h"
#include "frmLNS.h"

#include "automation/ClassRegistry.h"
#include "automation/VbError.h"
#include "lns/NetworkDb.h"
#include "lns/NetworkModel.h"
#include "lns/Xif.h"

#include "Qor_FilUtl.h"
#include "Qor_IniFil.h"
#include "Qor_KbdUtl.h"
#include "Qor_StrUtl.h"
#include "Qor_WinUtl.h"

#include <map>

namespace plugintest {

using namespace qor;
using namespace qor::framework;

namespace {
ObjectRef itemOf(const ObjectRef &collection, DispId member, const Variant &key)
{
    Args a{key};
    return collection->get(member, a).toObject();
}

// Reads decimal numbers separated by spaces, one per byte: "0 200 13" gives the bytes 00 C8 0D.
// Repeated spaces are skipped, and a word that is no number becomes 0.
QByteArray rawBytes(const QString &text)
{
    QByteArray raw;
    for (const QString &b : text.split(u' ', Qt::SkipEmptyParts))
        raw.append(char(b.toInt()));
    return raw;
}
} // namespace

void setDeviceCps(lns::NetworkModel &model, int64_t deviceId, const DeviceDescription &d)
{
    for (const auto &[name, value] : d.cps) {
        bool found = false;
        // The first CP of that name, in the order of the device's objects, takes the value; later
        // ones with the same name keep theirs.
        for (const auto &o : model.deviceObjects(deviceId))
            for (const auto &c : model.cps(o.id))
                if (c.name == name && !found) {
                    model.setCpRaw(c.id, rawBytes(value), QStringLiteral("demo"));
                    found = true;
                }
        // A misspelt name stops the setup with an error, rather than leaving the device on a value
        // the test did not ask for.
        if (!found)
            raiseError(ErrNo::InvalidCall, QStringLiteral("DemoNetwork"),
                       QStringLiteral("the device \"%1\" has no CP \"%2\"").arg(d.device, name));
    }
}

// Defined here, where NetworkDb and NetworkModel are complete types, as the unique_ptr members
// need them to delete what they own.
DemoNetwork::DemoNetwork() = default;
DemoNetwork::~DemoNetwork() = default;
DemoNetwork::DemoNetwork(DemoNetwork &&) noexcept = default;
DemoNetwork &DemoNetwork::operator=(DemoNetwork &&) noexcept = default;

DemoNetwork createDemoNetwork(const QString &path, const std::vector<DeviceDescription> &devices, const QString &system)
{
    qputenv(lns::NetworkDb::kPathVariable, path.toLocal8Bit());
    DemoNetwork n;
    n.db = std::make_unique<lns::NetworkDb>(path, lns::NetworkDb::OpenMode::Create);
    // The model works on the database object, and both are on the heap, so moving the DemoNetwork
    // leaves the link and plain pointers to the model valid.
    n.model = std::make_unique<lns::NetworkModel>(*n.db);
    QStringList subsystems;
    for (const DeviceDescription &d : devices)
        if (!subsystems.contains(d.subsystem))
            subsystems << d.subsystem;
    n.model->createNetwork(QLatin1String(kDemoNetwork), system, subsystems);
    const int64_t systemId = *n.model->systemByNumber(*n.model->findNetwork(QLatin1String(kDemoNetwork)), 1);
    std::map<QString, int64_t> templates;
    for (const DeviceDescription &d : devices) {
        // Devices with the same template name share one template, and the XIF file is imported
        // only for the first of them. The import precedes addDevice and setDeviceCps, which need
        // the template and its CPs.
        auto [it, added] = templates.try_emplace(d.templateName, 0);
        if (added) {
            it->second = n.model->createTemplate(systemId, d.templateName);
            lns::importXif(*n.model, systemId, it->second, d.xifPath());
        }
        const int64_t id = n.model->addDevice(*n.model->findSubsystem(systemId, d.subsystem), d.device, it->second);
        setDeviceCps(*n.model, id, d);
        n.deviceIds.push_back(id);
    }
    return n;
}

bool openDemoSession(const PlugInSettings &settings, const QString &iniPath, const DeviceDescription &device)
{
    resetPlugIn();
    installPlugIn(settings);
    M_PlugInState &s = plugIn();
    s.gStrUtl = createObject<Qor_StrUtl>("Qor_StringUtility.Qor_StrUtl");
    s.gIniFil = createObject<Qor_IniFil>("Qor_IniFile.Qor_IniFil");
    s.gIniFil->setIniFilename(iniPath);
    s.gObjectServer = frmLNS().lns();
    LcaOpenServer(VbFalse);
    // The order matters: the subsystem is looked up only once the network is open, and that lookup
    // supplies the gAppDevices used next. On false the state stays partly filled, and
    // closeDemoSession is still needed.
    if (!LcaOpenNetwork(QLatin1String(kDemoNetwork)).isTrue() ||
        !LcaFindSubsystem(s.gSubsystems, device.subsystem, s.gSubsystem, s.gAppDevices).isTrue())
        return false;
    // From here each object is reached through the one before it: the device by name, its LonMark
    // objects, then the block by name.
    s.gAppDevice = itemOf(s.gAppDevices, 8, Variant(device.device));
    s.gLonMarkObjects = s.gAppDevice->get(9).toObject()->get("LonMarkObjects").toObject();
    s.gLonMarkObject = itemOf(s.gLonMarkObjects, 4, Variant(device.block));
    s.gDeviceTemplate = s.gAppDevice->get(16).toObject();
    return true;
}

void prepareDialog(std::shared_ptr<MainDialogHooks> hooks)
{
    M_PlugInState &s = plugIn();
    s.gWinUtl = createObject<Qor_WinUtl>("Qor_WindowsUtility.Qor_WinUtl");
    s.gFilUtl = createObject<Qor_FilUtl>("Qor_FileUtility.Qor_FilUtl");
    s.gKbdUtl = createObject<Qor_KbdUtl>("Qor_KeyboardUtility.Qor_KbdUtl");
    s.gToolTips = VbTrue;
    s.gDeviceFound = VbTrue;
    s.gParamFileHeader = {plugInSettings().headerName, QStringLiteral("1.0")};
    // Starts from default values, so nothing set in an earlier dialog, such as advanced mode,
    // carries over.
    mainDialogValues() = {};
    installMainDialogHooks(std::move(hooks));
}

void closeDemoSession(const std::function<void()> &releaseDevice)
{
    // The device lets go while the session is still open; only then is the chain closed and the
    // state that held its objects reset.
    if (releaseDevice)
        releaseDevice();
    LcaCloseSessionChain();
    resetPlugIn();
    frmLNS().unload();
    mainDialogValues() = {};
    installMainDialogHooks(nullptr);
    // The path belongs to this test's database, so it must not remain set for whatever runs next
    // in the process.
    qunsetenv(lns::NetworkDb::kPathVariable);
}

} // namespace plugintest
