#pragma once
#include <QDateTime>
#include <QString>

// The text forms of the local time used by the call history and the error protocol, and the
// stamp of the network database's records.
namespace qor::rt {

// "hh:mm:ss", 24-hour, two digits each: "14:05:09".
QString formatTimeOfDay(const QDateTime &t);
// "dd.mm.yy hh:mm:ss", two digits each: "07.03.01 14:05:09".
QString formatDateTime(const QDateTime &t);
// The current local time, for the two forms above.
QDateTime localNow();
// formatTimeOfDay(localNow()), for stamping many events: local time asks the system for its time
// zone at every call (a file's status each time), so the text is kept for the second it was made in.
QString timeOfDayNow();
// A UTC time as QDateTime::toString(Qt::ISODateWithMs) writes it ("2026-12-17T22:09:46.123Z"),
// for the records written at every change a device takes.
QString formatUtcStamp(const QDateTime &utc);

} // namespace qor::rt
