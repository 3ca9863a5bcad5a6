/*
 * Describes the plug-in to the shared dialog test base: its settings, node, INI file and device
 * hooks.
 */
#include "FennickFixture.h"

#include "FennickSettings.h"

#include "DialogFlags.h"

namespace fennicktest {

plugintest::DemoPlugIn fennickUnderTest(Template kind, const QString &iniPath)
{
    plugintest::DemoPlugIn p;
    p.settings = fennickSettings();
    p.device = fennicksupport::nodeOf(kind, QStringLiteral(FENNICK_SOURCE_DIR));
    p.system = QStringLiteral("System");
    p.iniPath = iniPath;
    // The record, CP references and flags are globals that outlive a session, so they are reset
    // here to keep one test's state from the next.
    p.clearRecord = [] {
        CpMirrorVar() = {};
        releaseCps();
        gOnLine = gDisplayBusy = gFillingControls = VbFalse;
    };
    p.releaseCps = releaseCps;
    p.hooks = [] { return std::make_shared<FennickDevice>(); };
    return p;
}

} // namespace fennicktest
