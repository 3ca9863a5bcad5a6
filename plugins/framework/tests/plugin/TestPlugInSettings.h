#pragma once
#include "PlugInSettings.h"

// The test plug-in programs' settings: the first revision's test plug-in as it stands; the second
// revision's program changes its names, version and revision cells.
namespace fwtest {

inline qor::framework::PlugInSettings testPlugInSettings()
{
    qor::framework::PlugInSettings s;
    s.projectName = QStringLiteral("QorTestPlugIn");
    s.programName = QStringLiteral("QorTestPlugIn");
    s.productName = QStringLiteral("Test Controller");
    s.majorVersion = 1;
    s.minorVersion = 2;
    s.build = 1005;
    s.headerName = QStringLiteral("Qor Test PlugIn");
    s.resourceRoot = QStringLiteral(QOR_TEST_PLUGIN_RESOURCES);
    s.helpFile = QStringLiteral("QorTestPlugIn.html");
    s.shell.dialogWidth = 4500;
    s.shell.pageTags = {QStringLiteral("1000/1001"), QStringLiteral("1002/1003"), QStringLiteral("1004/1005")};
    s.manufacturerId = QStringLiteral("80:00:0C");
    return s;
}

} // namespace fwtest
