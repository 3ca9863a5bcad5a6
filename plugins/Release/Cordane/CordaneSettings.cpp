#include "CordaneSettings.h"

namespace cordane {

qor::framework::PlugInSettings cordaneSettings()
{
    qor::framework::PlugInSettings s;
    s.projectName = QStringLiteral("VarnelCordane");
    s.programName = QStringLiteral("Cordane");
    s.productName = QStringLiteral("Eight-Channel Light Controller");
    s.majorVersion = 1;
    s.minorVersion = 0;
    s.build = 1003;
    s.headerName = QStringLiteral("Varnel Cordane");
    s.resourceRoot = QStringLiteral(":/Cordane");
    s.helpFile = QStringLiteral("Cordane.html");
    s.shell.dialogWidth = 4500;
    // A press on an up/down button steps its box and leaves the focus where it is.
    s.shell.upDownFocus = qor::framework::UpDownFocus::Stays;
    for (int tab = 0; tab < 5; ++tab)
        s.shell.pageTags << QStringLiteral("%1/%2").arg(1000 + 2 * tab).arg(1001 + 2 * tab);
    // The maker's LonMark manufacturer id (fictional, as the maker is).
    s.manufacturerId = QStringLiteral("9FFFF1");
    return s;
}

} // namespace cordane
