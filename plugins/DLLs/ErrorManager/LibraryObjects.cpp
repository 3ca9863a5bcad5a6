#include "LibraryObjects.h"

#include "Qor_FilUtl.h"
#include "Qor_StrUtl.h"
#include "Qor_WinUtl.h"

#include "automation/ClassRegistry.h"

namespace kestrom {

namespace {
// Kept for the life of the process and never destroyed: at exit the other library may already
// have run its finalisers, and its object must not be released after that.
template <class T>
T &libraryObject(const char *registeredName)
{
    static std::shared_ptr<T> *held = new std::shared_ptr<T>();
    if (!*held)
        *held = qor::createObject<T>(QString::fromLatin1(registeredName));
    return **held;
}
} // namespace

Qor_FilUtl &filUtl() { return libraryObject<Qor_FilUtl>("Qor_FileUtility.Qor_FilUtl"); }
Qor_StrUtl &strUtl() { return libraryObject<Qor_StrUtl>("Qor_StringUtility.Qor_StrUtl"); }
Qor_WinUtl &winUtl() { return libraryObject<Qor_WinUtl>("Qor_WindowsUtility.Qor_WinUtl"); }

QString normalizePath(QString folder) { return filUtl().QorNormalizePath(folder); }

} // namespace kestrom
