#include "frmLNS.h"

#include "automation/ClassRegistry.h"
#include "forms/EventErrors.h"
#include "lns/ObjectServer.h"

namespace qor::framework {

namespace {
const QString kServerClass = QStringLiteral("LcaObjectServerLib.LcaObjectServer");
}

frmLNS_Form::frmLNS_Form() : Form(QStringLiteral("frmLNS"))
{
    Unload = [this](int16_t &) { m_lns = nullptr; };
}

void frmLNS_Form::design()
{
    auto server = createObject<lns::ObjectServer>(kServerClass);
    // The handler is looked up at each event, so that the plug-in may set it at any time. The
    // event comes from the event loop: an error escaping the handler is reported there.
    server->setUpdateHandler([this](int32_t tag, const QString &value, const ObjectRef &nv) {
        if (lns_OnNetworkVariableUpdate)
            forms::runQtEvent([&] { lns_OnNetworkVariableUpdate(tag, value, nv); });
    });
    m_lns = server;
}

ObjectRef frmLNS_Form::lns()
{
    load();
    return m_lns;
}

frmLNS_Form &frmLNS()
{
    // Never destroyed: its window must not outlive the application object at process exit.
    static auto *form = new frmLNS_Form;
    return *form;
}

} // namespace qor::framework
