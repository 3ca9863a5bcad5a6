/*
 * Lets a stored function stand in for the clock and the system's version record: each reader calls
 * the function in its slot, and asks the runtime while the slot is empty.
 */
#include "ErrMngSeams.h"

#include "runtime/TimeFormats.h"

namespace kestrom {

namespace {
// Built on first use, so it may be called during static initialisation too.
NowFunction &nowSlot()
{
    static NowFunction fn;
    return fn;
}
VersionFunction &versionSlot()
{
    static VersionFunction fn;
    return fn;
}
} // namespace

void setNowFunction(NowFunction fn) { nowSlot() = std::move(fn); }
QDateTime localNow() { return nowSlot() ? nowSlot()() : qor::rt::localNow(); }
QString timeOfDayNow() { return nowSlot() ? qor::rt::formatTimeOfDay(nowSlot()()) : qor::rt::timeOfDayNow(); }

void setVersionFunction(VersionFunction fn) { versionSlot() = std::move(fn); }
qor::sys::VersionInfo systemVersion() { return versionSlot() ? versionSlot()() : qor::sys::systemVersion(); }

} // namespace kestrom
