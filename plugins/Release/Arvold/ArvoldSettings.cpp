/*
 * Fills in the settings that set the light-controller program apart: its names, version, help
 * file, dialog width and page tags.
 */
#include "ArvoldSettings.h"

namespace arvold {

qor::framework::PlugInSettings arvoldSettings()
{
    // Each call builds its own value, so a caller can change the result without affecting another.
    qor::framework::PlugInSettings s;
    s.projectName = QStringLiteral("VarnelArvold");
    s.programName = QStringLiteral("Arvold");
    s.productName = QStringLiteral("Light Controller");
    s.majorVersion = 1;
    s.minorVersion = 2;
    s.build = 1005;
    s.headerName = QStringLiteral("Varnel Arvold");
    s.resourceRoot = QStringLiteral(":/Arvold");
    s.helpFile = QStringLiteral("Arvold.html");
    s.shell.dialogWidth = 4500;
    // One entry for each of the six pages.
    s.shell.pageTags = {QStringLiteral("1000/1001"), QStringLiteral("1002/1003"), QStringLiteral("1004/1005"),
                  QStringLiteral("1006/1007"), QStringLiteral("1008/1009"), QStringLiteral("1010/1011")};
    // The maker's LonMark manufacturer id (fictional, as the maker is).
    s.manufacturerId = QStringLiteral("9FFFF1");
    return s;
}

} // namespace arvold
