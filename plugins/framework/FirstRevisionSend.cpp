// The send of the first-revision devices: the check, the writes inside the mode bracket with the
// dialog busy, the read-back, then what the device did not take.
#include "TransferSupport.h"

#include "M_Resources.h"
#include "MainDialogHooks.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"

namespace qor::framework {

void WriteParameters(MainDialogHooks &device, TransferScope::Layout layout, const FirstRevisionSend &send)
{
    CpWriteResults written;
    traced(frmMainProcedure("WriteParameters", "Private Sub WriteParameters()"), [&](auto &f) {
        bool valid = true;
        f.step(1, [&] { valid = device.CheckValues().isTrue(); });
        if (!valid)
            f.leave();
        // The dialog, the pointer and the mode property come back on every way out.
        TransferScope busy(layout);
        SystemModeBracket mode;
        f.step(2, [&] { busy.hourglass(); });
        if (send.modeBracket) {
            f.step(3, [&] { mode.keep(); });
            f.step(3, [&] { mode.set(); });
        }
        f.step(4, [&] { busy.show(gLoadResString(1500, 1)); });
        f.step(5, [&] { written = send.writeSettings(); });
        f.step(6, [&] {
            frmMain().setStatusText(gLoadResString(1501, 2));
            send.readBack(written);
        });
        f.step(7, [&] { busy.end(); });
        mode.restore();
    });
    send.report(written);
}

} // namespace qor::framework
