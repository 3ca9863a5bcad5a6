#pragma once
#include "UnreadFields.h"

#include "automation/Dispatch.h"
#include "automation/VbBool.h"

#include <QString>
#include <cstdint>
#include <memory>

// The library classes; a file that calls one includes its header.
class Qor_SplScr;
class Qor_AbtWin;
class Qor_ErrMng;
class Qor_FilUtl;
class Qor_KbdUtl;
class Qor_LcaReg;
class Qor_LcaDvt;
class Qor_StrUtl;
class Qor_IniFil;
class Qor_WinUtl;

namespace qor::framework {

// The header at the top of every parameter file.
struct ParamFileHeader {
    QString HeaderName;
    QString HeaderVersion;
};

// Where the process's one session stands. A plug-in process serves one session: the first
// Application object prepares it, the first command takes it, EndApp ends it for good.
struct SessionLifecycle {
    bool prepared = false;       // InitApp ran for an Application object
    bool commandTaken = false;   // a SendCommand was accepted
    bool commandRunning = false; // SendCommand has not returned yet
    bool dialogFilled = false;   // the main dialog's Display returned: it may be shown
    bool ending = false;         // EndApp has begun: it runs once, also when it unloads frmMain
    bool ended = false;          // EndApp ran
};

// The module-wide state of M_PlugIn that every framework and device procedure reads and writes:
// one set per process, with the start values a new process has.
struct M_PlugInState {
    // The library objects, created in this order by Main and held for the program's life.
    std::shared_ptr<Qor_SplScr> gSplScr;
    std::shared_ptr<Qor_AbtWin> gAbtWin;
    std::shared_ptr<Qor_ErrMng> gErrMng;
    std::shared_ptr<Qor_FilUtl> gFilUtl;
    std::shared_ptr<Qor_KbdUtl> gKbdUtl;
    std::shared_ptr<Qor_LcaReg> gLcaReg;
    std::shared_ptr<Qor_LcaDvt> gLcaDvt;
    std::shared_ptr<Qor_StrUtl> gStrUtl;
    std::shared_ptr<Qor_IniFil> gIniFil;
    std::shared_ptr<Qor_WinUtl> gWinUtl;

    QString gLogFileName;
    QString gVersion;
    QString gManufacturerName;
    VbBool gToolTips = VbFalse;
    int16_t gLanguageOffset = 0;
    ParamFileHeader gParamFileHeader;
    VbBool gMainWindowAllowed = VbFalse;
    VbBool gFatalError = VbFalse;
    VbBool gDeviceFound = VbFalse;
    VbBool gRemote = VbFalse;
    QString gNetworkInterfaceName;

    // The LNS session chain, opened in this order and released in the reverse order.
    ObjectRef gObjectServer;
    ObjectRef gNetworks;
    ObjectRef gNetwork;
    ObjectRef gSystems;
    ObjectRef gSystem;
    ObjectRef gSubsystems;
    ObjectRef gSubsystem;
    ObjectRef gAppDevices;
    ObjectRef gAppDevice;
    ObjectRef gLonMarkObjects;
    ObjectRef gLonMarkObject;
    ObjectRef gDeviceTemplate;
    ObjectRef gMonitoredNv;

    SessionLifecycle lifecycle;
    // The record's fields that the device could not be read for.
    UnreadFields unreadFields;
};

// The process's one state.
M_PlugInState &plugIn();
// Back to the start values (a fresh process); for tests.
void resetPlugIn();

} // namespace qor::framework
