#include "HemlarSettings.h"

#include "M_Resources.h"

namespace hemlar {

qor::framework::PlugInSettings hemlarSettings()
{
    qor::framework::PlugInSettings s;
    s.projectName = QStringLiteral("VarnelHemlar");
    s.programName = QStringLiteral("Hemlar");
    s.productName = QStringLiteral("Occupancy Sensor");
    s.majorVersion = 1;
    s.minorVersion = 0;
    s.build = 1000;
    s.headerName = QStringLiteral("Varnel Hemlar");
    s.resourceRoot = QStringLiteral(":/Hemlar");
    // A text the table lacks is reported, not passed over as "".
    s.loadResString = &qor::framework::gLoadResStringReportingErrors;
    s.helpFile = QStringLiteral("Hemlar.html");
    s.startUp = qor::framework::StartUpRevision::Second;
    s.splash = qor::framework::SplashLayout::secondRevision(4440, 1530);
    s.shell = qor::framework::ShellLayout::secondRevision();
    s.shell.dialogWidth = 4500;
    s.shell.pageTags = {QStringLiteral("1000/1001"), QStringLiteral("1002/1003")};
    // Apply is enabled in the design and the load leaves it so: Display disables it at its end.
    s.shell.applyEnabledAtDesign = true;
    s.shell.disableApplyOnLoad = false;
    // A loaded file is repainted before the dialog is disabled and is not range-checked.
    s.shell.checkValuesAfterLoad = false;
    s.shell.repaintBeforeDisable = true;
    // The maker's LonMark manufacturer id (fictional, as the maker is).
    s.manufacturerId = QStringLiteral("9FFFF1");
    return s;
}

} // namespace hemlar
