#include "FennickSettings.h"

namespace fennick {

qor::framework::PlugInSettings fennickSettings()
{
    qor::framework::PlugInSettings s;
    s.projectName = QStringLiteral("VarnelFennick");
    s.programName = QStringLiteral("Fennick");
    s.productName = QStringLiteral("Network Node");
    s.majorVersion = 1;
    s.minorVersion = 0;
    s.build = 1000;
    s.headerName = QStringLiteral("Varnel NodeObject");
    s.resourceRoot = QStringLiteral(":/Fennick");
    s.helpFile = QStringLiteral("Fennick.html");
    s.startUp = qor::framework::StartUpRevision::Second;
    s.splash = qor::framework::SplashLayout::secondRevision(4050, 3670);
    s.shell = qor::framework::ShellLayout::secondRevision();
    s.shell.dialogWidth = 4500;
    // The node has no value check: neither the first paint nor a loaded file runs one.
    s.shell.checkValuesOnFirstPaint = false;
    s.shell.checkValuesAfterLoad = false;
    // The maker's LonMark manufacturer id (fictional, as the maker is).
    s.manufacturerId = QStringLiteral("9FFFF1");
    return s;
}

} // namespace fennick
