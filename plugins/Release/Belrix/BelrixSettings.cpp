/*
 * Builds the settings by which the shared plug-in framework runs as the temperature sensor
 * program, as a new value on each call.
 */
#include "BelrixSettings.h"

namespace belrix {

qor::framework::PlugInSettings belrixSettings()
{
    qor::framework::PlugInSettings s;
    s.projectName = QStringLiteral("VarnelBelrix");
    s.programName = QStringLiteral("Belrix");
    s.productName = QStringLiteral("Temperature Sensor");
    s.majorVersion = 1;
    s.minorVersion = 0;
    s.build = 1000;
    s.headerName = QStringLiteral("Varnel Belrix");
    s.resourceRoot = QStringLiteral(":/Belrix");
    s.helpFile = QStringLiteral("Belrix.html");
    s.startUp = qor::framework::StartUpRevision::Second;
    s.splash = qor::framework::SplashLayout::secondRevision(4050, 3670);
    // This replaces the whole shell layout, so the dialog width and page tags must be set after it
    // or they would be lost.
    s.shell = qor::framework::ShellLayout::secondRevision();
    s.shell.dialogWidth = 4500;
    s.shell.pageTags = {QStringLiteral("1000/1001"), QStringLiteral("1002/1003")};
    // The maker's LonMark manufacturer id (fictional, as the maker is).
    s.manufacturerId = QStringLiteral("9FFFF1");
    return s;
}

} // namespace belrix
