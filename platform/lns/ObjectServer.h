#pragma once
#include "lns/Session.h"

// The LNS object server of the stand-in: the object the plug-ins hold as `gObjectServer` and the
// source of the OnNetworkVariableUpdate event. Registered as "LcaObjectServerLib.LcaObjectServer".
//
// Member numbers of the object model (the C++ classes are in Objects.h):
//  server           1 networks, 5 put Boolean, 6 network interfaces, 8 / IsOpen, 9 remote,
//                   10 putref interface, 11 access kind, 12 / Close, 13 open
//  networks         5 item(name)          network: 1 systems, 2 name, 8 is open, 15 close, 16 open
//  systems          4 item(n)             system: 5 mode (get, put), 8 sub-object (its 9 putref),
//                   9 subsystems, 10 object with DeviceTemplates, 39 is open, 55 open, 56 close, 79 call
//  subsystems       6 item(name)          subsystem: 2 devices, 7 name
//  devices          8 item(name), 1 count device: 1 name, 7 put state, 9 interface (LonMarkObjects,
//                   DownloadConfigProperties), 12 program id, 16 template, 38 call, 39 call, State
//  LonMark objects  4 item(name or n), 1  LonMark object: 2 name, 10 CPs, 11 NVs, 22 index
//  CPs / NVs        4 / Item item(n)      CP: 5 value, 6 name, 9 format, 16 write element (index and
//                   text in either order; canonical order: index, text), 17 read element
//                   NV: 8 tag hint, 20 value, 24 format, 30 monitoring tag, 31 / 41 / 42 settings
//  templates        2 count, 7 item(n), 4 create(name, 1), 5 remove(name)
//  template         12 / ProgramId, 15 object with LonMarkObjects, 26 import XIF
//  template objects 4 item(n)             template object: 21 component applications
//  component apps   Item(name), 5 add(name, ProgID, class)
//  component app    2 ProgID, 3 class, 5 description, 6 enabled, 7 command id, 9 version, 10 manufacturer id
// Items are looked up by name for a string key and by number from 1 for a numeric key; "Item"
// is an alias of the item member. Missing items raise LnsErr::ItemNotFound.
namespace qor::lns {

class ObjectServer : public LnsObject {
public:
    // The server of the database at `dbPath` (NetworkDb::defaultPath() when empty). Nothing is
    // opened before member 13.
    explicit ObjectServer(const QString &dbPath = {});
    ~ObjectServer() override;
    Variant invoke(DispId id, InvokeKind kind, Args &args) override;

    // OnNetworkVariableUpdate(tag, value, NV object), raised from the Qt event loop.
    void setUpdateHandler(UpdateHandler handler);
    // Member puts and calls on every object of this server, in order ("system.5 put 1"): the
    // latest kObservationLogMax, and only while the process keeps observation logs.
    const QStringList &observationLog() const;
    void clearObservationLog();
    // Whether the servers of this process keep observation logs, for the tests that read them.
    // Off by default: a program would otherwise gather a line for every put and call.
    static void keepObservationLogs(bool keep);
    static constexpr qsizetype kObservationLogMax = Session::kLogMax;

private:
    ObjectRef networks();
    ObjectRef networkInterfaces();
    ObjectRef m_interface;
};

} // namespace qor::lns
