#pragma once
#include "automation/VbBool.h"

// The module flags of the second-revision device dialogs; each device uses those it needs.
namespace qor::framework {

// The dialog's start could set the system's mode property to 0: network variables are monitored
// only then.
inline VbBool gOnLine = VbFalse;
// Display is running: the update handlers do nothing meanwhile.
inline VbBool gDisplayBusy = VbFalse;
// The pages are being filled from the record: the change handlers do nothing meanwhile.
inline VbBool gFillingControls = VbFalse;

// gFillingControls set for the object's lifetime and cleared on every way out: a flag left set
// would silently drop every later edit.
class FillingControls {
public:
    FillingControls() { gFillingControls = VbTrue; }
    ~FillingControls() { gFillingControls = VbFalse; }
    FillingControls(const FillingControls &) = delete;
    FillingControls &operator=(const FillingControls &) = delete;
};

} // namespace qor::framework
