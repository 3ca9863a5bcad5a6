#pragma once
#include "automation/VbError.h"

#include <QDBusMessage>
#include <QString>

namespace qor::outproc {

// Error numbers of the automation transport, as the platform reports them to a host.
namespace TransportErr {
inline constexpr int32_t CallRejected = int32_t(0x80010001);       // the server refused the call
inline constexpr int32_t ObjectDisconnected = int32_t(0x80010108); // the object was released
inline constexpr int32_t RemoteCallFailed = int32_t(0x800706BE);   // no answer, bus gone, time-out
inline constexpr int32_t WrongArgumentCount = 450;
} // namespace TransportErr

// Run-time errors cross the bus as D-Bus errors:
//   name     qor.Automation.Error.E80044E22       (the number as 8 hexadecimal digits)
//   message  Error -2147201502 (0x80044E22) from "VarnelArvold.Application": Write not supported...
// The message is the only body, so that every D-Bus client shows it; the source stands in double
// quotes (a quote in it doubled), the description is the rest of the line.
inline constexpr char ErrorNamePrefix[] = "qor.Automation.Error.E";

QString errorName(int32_t number);
QString errorMessage(const VbError &e);
QDBusMessage errorReply(const QDBusMessage &call, const VbError &e);

// A failed reply turned back into a run-time error. Errors of this transport keep number, source
// and description; other D-Bus errors map to the nearest platform error (unknown member 438,
// service unknown 429, released object 0x80010108, no reply 0x800706BE), with the D-Bus error
// name and message as description.
VbError errorFromReply(const QDBusMessage &reply, const QString &source = {});

} // namespace qor::outproc
