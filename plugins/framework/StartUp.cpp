#include "StartUp.h"

#include "M_PlugIn.h"
#include "PlugInSettings.h"
#include "StartUpRev2.h"

namespace qor::framework {

const StartUpProcedures &startUpProcedures()
{
    static const StartUpProcedures first{[] { InitApp(VbFalse, VbTrue); }, &ShowAbout};
    static const StartUpProcedures second{[] { rev2::InitApp(VbFalse); }, &rev2::ShowAbout};
    return plugInSettings().startUp == StartUpRevision::Second ? second : first;
}

} // namespace qor::framework
