#include "DumbrelSettings.h"

namespace dumbrel {

qor::framework::PlugInSettings dumbrelSettings()
{
    qor::framework::PlugInSettings s;
    s.projectName = QStringLiteral("VarnelDumbrel");
    s.programName = QStringLiteral("Dumbrel");
    s.productName = QStringLiteral("Infrared Receiver");
    s.majorVersion = 1;
    s.minorVersion = 0;
    s.build = 1000;
    s.headerName = QStringLiteral("Varnel InfraredChannel");
    s.resourceRoot = QStringLiteral(":/Dumbrel");
    s.helpFile = QStringLiteral("Dumbrel.html");
    s.startUp = qor::framework::StartUpRevision::Second;
    s.splash = qor::framework::SplashLayout::secondRevision(4230, 2670);
    s.shell = qor::framework::ShellLayout::secondRevision();
    s.shell.dialogWidth = 4800;
    s.shell.pageTags = {QStringLiteral("1000/1001"), QStringLiteral("1002/1003")};
    // Apply is disabled in the form's design, not by its load; a load is not checked afterwards
    // and repaints the dialog before disabling it.
    s.shell.disableApplyOnLoad = false;
    s.shell.checkValuesAfterLoad = false;
    s.shell.repaintBeforeDisable = true;
    // The maker's LonMark manufacturer id (fictional, as the maker is).
    s.manufacturerId = QStringLiteral("9FFFF1");
    return s;
}

} // namespace dumbrel
