#include "GorvathSettings.h"

#include "M_Resources.h"

namespace gorvath {

qor::framework::PlugInSettings gorvathSettings()
{
    qor::framework::PlugInSettings s;
    s.projectName = QStringLiteral("VarnelGorvath");
    s.programName = QStringLiteral("Gorvath");
    s.productName = QStringLiteral("Push Button");
    s.majorVersion = 1;
    s.minorVersion = 0;
    s.build = 1000;
    s.headerName = QStringLiteral("Varnel Gorvath");
    s.resourceRoot = QStringLiteral(":/Gorvath");
    // A text the table lacks is reported, not passed over as "".
    s.loadResString = &qor::framework::gLoadResStringReportingErrors;
    s.helpFile = QStringLiteral("Gorvath.html");
    s.startUp = qor::framework::StartUpRevision::Second;
    s.splash = qor::framework::SplashLayout::secondRevision(3930, 4350);
    s.shell = qor::framework::ShellLayout::secondRevision();
    s.shell.dialogWidth = 4800;
    s.shell.pageTags = {QStringLiteral("1000/1001"), QStringLiteral("1002/1003")};
    // Apply starts disabled by the form's design; loading the dialog leaves it so.
    s.shell.disableApplyOnLoad = false;
    // The maker's LonMark manufacturer id (fictional, as the maker is).
    s.manufacturerId = QStringLiteral("9FFFF1");
    return s;
}

} // namespace gorvath
