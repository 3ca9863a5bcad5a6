#pragma once
#include "automation/Dispatch.h"
#include "forms/Form.h"

#include <functional>

// The hidden form that hosts the LNS object server control `lns` and hands the control's
// network-variable-update event to the plug-in. It is never shown; loading it (on first use)
// creates the control, unloading it releases the control, which stops every event.
namespace qor::framework {

class frmLNS_Form : public forms::Form {
public:
    frmLNS_Form();

    // The control's object server; loads the form when it is not loaded.
    ObjectRef lns();

    // The plug-in's handler of OnNetworkVariableUpdate(tag, value, network variable).
    std::function<void(int32_t tag, const QString &value, const ObjectRef &nv)> lns_OnNetworkVariableUpdate;

protected:
    void design() override;

private:
    ObjectRef m_lns;
};

// The program's one frmLNS.
frmLNS_Form &frmLNS();

} // namespace qor::framework
