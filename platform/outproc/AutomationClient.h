#pragma once
#include "automation/Variant.h"
#include "outproc/ClassInterface.h"

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <climits>
#include <memory>

namespace qor::outproc {

struct ClientOptions {
    // Started with "-Embedding" (and programArguments) when the class is not served yet, even
    // where the bus could start a program of its own for it; empty: the bus must be able to start it.
    QString programPath;
    QStringList programArguments;
    int startTimeoutMs = 30000;
    // Calls may open modal windows in the program, so the host waits for as long as it takes; the
    // bus reports an error when the program leaves without answering.
    int callTimeoutMs = INT_MAX;
    // True: the object is released when this connection leaves the bus. False: it lives until
    // Release (a kept object, for later hosts or for gdbus/busctl sessions).
    bool boundToCaller = true;
    // The members (their types turn received values back into Booleans and so on).
    InterfaceDef iface = applicationInterface();
};

// The host side: an object of an automation class served by another program. Failures raise
// run-time errors (VbError): the member's own error with number, source and description, or
// 429 when the program cannot be started, 0x80010108 for a released object, 0x800706BE when the
// program did not answer.
class RemoteObject {
public:
    // Creates an object of the class, starting the program first when no process serves the class
    // (through the bus when it can start it, else by programPath).
    static std::unique_ptr<RemoteObject> create(const QString &classId, const ClientOptions &options = {},
                                                const QDBusConnection &bus = QDBusConnection::sessionBus());
    // An object created earlier and kept alive (its path as CreateObject gave it).
    static std::unique_ptr<RemoteObject> attach(const QString &classId, const QString &objectPath,
                                                const ClientOptions &options = {},
                                                const QDBusConnection &bus = QDBusConnection::sessionBus());
    ~RemoteObject(); // releases the object unless keep() was called; errors are ignored

    Variant get(const QString &property);
    void set(const QString &property, const Variant &value);
    void call(const QString &method, const Args &args);
    void sendCommand(int32_t commandId, int16_t classId, const QString &objectName);
    void release();
    void keep() { m_keep = true; }

    const QString &path() const { return m_path; }
    const QString &classId() const { return m_names.busName; }
    // Whether create() had to start the program.
    bool startedProgram() const { return m_startedProgram; }

private:
    RemoteObject(const QString &classId, const ClientOptions &options, const QDBusConnection &bus);
    QDBusMessage invoke(const QString &interface, const QString &member, const QVariantList &args);

    ClientOptions m_options;
    BusNames m_names;
    QDBusConnection m_bus;
    QString m_path;
    bool m_keep = false;
    bool m_released = false;
    bool m_startedProgram = false;
};

// Makes sure a process serves the class: nothing when one does, else the bus starts it when it
// can, else the program is started by path and awaited. Returns true when it had to start it.
bool ensureServed(const QString &classId, const ClientOptions &options,
                  const QDBusConnection &bus = QDBusConnection::sessionBus());

} // namespace qor::outproc
