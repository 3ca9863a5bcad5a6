/*
 * Reads the demo device's description and makes it a node of one template by replacing the XIF
 * path and template name and dropping the initial CP values.
 */
#include "DemoNode.h"


namespace fennicksupport {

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
    // Indexed by the value of Template, so the rows must keep the order of its enumerators.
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

} // namespace fennicksupport
