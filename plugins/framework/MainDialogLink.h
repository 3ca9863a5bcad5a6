#pragma once
#include <cstdint>

// What the CP transfers need of the main dialog: what is dirty painted before each transfer (so the
// dialog stays drawn through tens of transfers without redrawing it whole each time) and the value
// of its progress bar. The main dialog registers itself while it exists; without one, the transfers
// leave the dialog alone rather than create it.
namespace qor::framework {

class MainDialogFrame {
public:
    virtual ~MainDialogFrame() = default;
    virtual void paintPending() = 0;
    virtual void setProgressBarValue(int16_t value) = 0;
};

void setMainDialog(MainDialogFrame *dialog);
MainDialogFrame *mainDialog();

// The main dialog's progress bar to `value`; -1, or no dialog, leaves it alone.
void dialogProgress(int16_t value);

} // namespace qor::framework
