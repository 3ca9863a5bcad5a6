/*
 * Describes the light-sensor test devices, creates their network database and opens or closes a
 * session on one of them. testSensor turns an entry of the sensor table into a description, which
 * serves both to create the device and to find it again when a session opens. The database
 * therefore has to exist before openSensorSession is called.
 */
#include "SensorNetwork.h"

#include "EsquorDevice.h"
#include "EsquorRecord.h"
#include "EsquorSettings.h"

namespace esquorsupport {

namespace {
struct SensorTemplate {
    const char *device, *xif, *templateName;
};
// The devices are created in this order, and code that indexes deviceIds relies on it.
constexpr SensorTemplate kSensors[] = {{kSiteSensor, "Esquor.xif", "Esquor Light Sensor"},
                                       {kCompactSensor, "EsquorCompact.xif", "Esquor Light Sensor Compact"},
                                       {kReflectionSensor, "EsquorReflection.xif", "Esquor Light Sensor Reflection"}};
} // namespace

plugintest::DeviceDescription demoDevice()
{
    return plugintest::readDeviceDescription(QStringLiteral(ESQUOR_DEMO_DEVICE));
}

plugintest::DeviceDescription testSensor(const QString &name, const QString &folder)
{
    plugintest::DeviceDescription d = demoDevice();
    d.subsystem = QStringLiteral("Floor");
    d.device = name;
    // The demo device's own CP values are dropped so that the template's values apply.
    d.cps.clear();
    for (const SensorTemplate &s : kSensors)
        if (name == QLatin1String(s.device)) {
            d.xif = folder.isEmpty() ? QString::fromLatin1(s.xif) : folder + u'/' + QLatin1String(s.xif);
            d.templateName = QString::fromLatin1(s.templateName);
        }
    return d;
}

DemoNetwork createSensorNetwork(const QString &path, const QString &folder)
{
    std::vector<plugintest::DeviceDescription> sensors;
    for (const SensorTemplate &s : kSensors)
        sensors.push_back(testSensor(QString::fromLatin1(s.device), folder));
    return plugintest::createDemoNetwork(path, sensors, QStringLiteral("Sys"));
}

bool openSensorSession(const QString &iniPath, const QString &device)
{
    // Record and bindings are global and outlive a session, so both are emptied before the next
    // one opens.
    esquor::CpMirrorVar() = {};
    esquor::releaseSensor();
    if (!plugintest::openDemoSession(esquor::esquorSettings(), iniPath, testSensor(device)))
        return false;
    plugintest::prepareDialog(std::make_shared<esquor::EsquorDevice>());
    return true;
}

void closeSensorSession() { plugintest::closeDemoSession(esquor::releaseSensor); }

} // namespace esquorsupport
