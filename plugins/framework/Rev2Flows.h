#pragma once
#include "TransferSupport.h"

#include <functional>

namespace qor::framework {
class MainDialogHooks;
}

// Dialog flows that the second-revision devices run alike.
namespace qor::framework::rev2 {

// The retrieve (ReadParameters): asks first when values were edited (text 1428 part 1, No the
// default) and ends on anything but Yes; hourglass, the progress bar shown, the dialog disabled.
// From there every failure of its own steps is passed over (what it calls reports its own): the
// device asked for its values where its state can be read, `readSettings` (the device's reads), the
// device's check of the record (it marks bad values and may show 1420), the pages refilled from
// the record, the changed flag cleared and Apply disabled. The dialog is usable again on every way
// out.
// The device is the program's registered hooks.
void ReadParameters(const std::function<void()> &readSettings, TransferScope::Layout layout);

} // namespace qor::framework::rev2
