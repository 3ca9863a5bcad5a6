#include "EsquorSettings.h"
#include "Startup.h"

namespace esquor {

qor::framework::PlugInSettings esquorSettings()
{
    qor::framework::PlugInSettings s;
    s.projectName = QStringLiteral("VarnelEsquor");
    s.programName = QStringLiteral("Esquor");
    s.productName = QStringLiteral("Light Sensor");
    s.majorVersion = 1;
    s.minorVersion = 0;
    s.build = 1003;
    s.headerName = QStringLiteral("Varnel Esquor");
    s.resourceRoot = QStringLiteral(":/Esquor");
    s.helpFile = QStringLiteral("Esquor.html");
    s.shell.dialogWidth = 4800;
    s.shell.pageTags = {QStringLiteral("1000/1001"), QStringLiteral("1002/1003")};
    s.shell.activePageLeft = 200;
    s.shell.upDownFocus = qor::framework::UpDownFocus::Stays;
    // Its own process entry and about window; the first revision's InitApp.
    s.ownStartUp.Main = &Main;
    s.ownStartUp.ShowAbout = &ShowAbout;
    // The maker's LonMark manufacturer id (fictional, as the maker is).
    s.manufacturerId = QStringLiteral("9FFFF1");
    return s;
}

} // namespace esquor
