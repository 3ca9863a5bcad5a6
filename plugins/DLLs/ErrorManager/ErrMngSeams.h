#pragma once
#include "system/VersionInfo.h"

#include <QDateTime>
#include <functional>

// What the error manager takes from the machine, replaceable by tests: the local time of day that
// stamps the call history and the protocol, and the operating system's version record.
namespace kestrom {

using NowFunction = std::function<QDateTime()>;
void setNowFunction(NowFunction fn); // an empty function restores the local time
QDateTime localNow();
// localNow() as "hh:mm:ss".
QString timeOfDayNow();

using VersionFunction = std::function<qor::sys::VersionInfo()>;
void setVersionFunction(VersionFunction fn); // an empty function restores the system's record
qor::sys::VersionInfo systemVersion();

} // namespace kestrom
