#include "DemoNode.h"

#include "CpMirror.h"
#include "CpTransfer.h"
#include "FennickDevice.h"
#include "FennickSettings.h"

#include "DialogFlags.h"

namespace fennicksupport {

using namespace qor;
using namespace qor::framework;

plugintest::DeviceDescription demoDevice()
{
    return plugintest::readDeviceDescription(QStringLiteral(FENNICK_DEMO_DEVICE));
}

plugintest::DeviceDescription nodeOf(Template kind, const QString &xifFolder)
{
    struct Kind {
        const char *xif;
        const char *name;
    };
    static const Kind kinds[] = {
        {"FennickBasic.xif", "Fennick Network Node"},
        {"FennickLed.xif", "Fennick Network Node LED"},
        {"FennickEmergency.xif", "Fennick Network Node Emergency"},
        {"Fennick.xif", "Fennick Network Node LED Emergency"},
    };
    plugintest::DeviceDescription d = demoDevice();
    const Kind &k = kinds[int(kind)];
    d.xif = xifFolder + QLatin1Char('/') + QString::fromLatin1(k.xif);
    d.templateName = QString::fromLatin1(k.name);
    d.cps.clear();
    return d;
}

plugintest::DemoNetwork createDemoNode(const QString &path, const plugintest::DeviceDescription &node)
{
    return plugintest::createDemoNetwork(path, {node});
}

bool openNodeSession(const QString &iniPath, const plugintest::DeviceDescription &node)
{
    fennick::CpMirrorVar() = {};
    fennick::releaseCps();
    gOnLine = gDisplayBusy = gFillingControls = VbFalse;
    if (!plugintest::openDemoSession(fennick::fennickSettings(), iniPath, node))
        return false;
    plugintest::prepareDialog(std::make_shared<fennick::FennickDevice>());
    return true;
}

void closeNodeSession() { plugintest::closeDemoSession(fennick::releaseCps); }

} // namespace fennicksupport
