#include "ParameterFile.h"

#include "frmMain.h"

#include "forms/Forms.h"

namespace qor::framework {

DialogDisabled::~DialogDisabled()
{
    if (!m_disabled)
        return;
    try {
        forms::Screen::setMousePointer(0);
        if (frmMainLoaded())
            frmMain().setEnabled(true);
    } catch (const VbError &) {
        // A dialog that went away meanwhile has nothing to enable.
    }
}

void DialogDisabled::disable()
{
    m_disabled = true;
    if (frmMainLoaded())
        frmMain().setEnabled(false);
}

namespace rev2 {

void WriteParameterFile(const QString &Path)
{
    DialogDisabled busy;
    try {
        busy.disable();
    } catch (const VbError &) {
        // Every step of the writer goes on after a failure; the write reports its own.
    }
    framework::WriteParameterFile(Path);
}

} // namespace rev2
} // namespace qor::framework
