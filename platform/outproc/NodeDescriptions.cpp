/*
 * Builds introspection XML by joining fixed text with names and types from the interface tables.
 * Each description begins with the same header, which opens the node element, then adds the
 * interfaces or child nodes of its kind and closes the element itself. Annotation values are
 * escaped, while names are inserted as they stand and must already be fit for XML.
 */
#include "outproc/NodeDescriptions.h"

namespace qor::outproc {

namespace {
// Leaves the node element open: whatever starts with this text must end with the closing tag.
const char *const header =
    "<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n<node>\n";

// Goes into every description. The Properties interface is kept apart because just the automation
// objects list properties.
const char *const standardInterfaces =
    "  <interface name=\"org.freedesktop.DBus.Introspectable\">\n"
    "    <method name=\"Introspect\"><arg name=\"xml_data\" type=\"s\" direction=\"out\"/></method>\n"
    "  </interface>\n"
    "  <interface name=\"org.freedesktop.DBus.Peer\">\n"
    "    <method name=\"Ping\"/>\n"
    "    <method name=\"GetMachineId\"><arg name=\"machine_uuid\" type=\"s\" direction=\"out\"/></method>\n"
    "  </interface>\n";

const char *const propertiesInterface =
    "  <interface name=\"org.freedesktop.DBus.Properties\">\n"
    "    <method name=\"Get\"><arg name=\"interface_name\" type=\"s\" direction=\"in\"/>"
    "<arg name=\"property_name\" type=\"s\" direction=\"in\"/><arg name=\"value\" type=\"v\" direction=\"out\"/></method>\n"
    "    <method name=\"Set\"><arg name=\"interface_name\" type=\"s\" direction=\"in\"/>"
    "<arg name=\"property_name\" type=\"s\" direction=\"in\"/><arg name=\"value\" type=\"v\" direction=\"in\"/></method>\n"
    "    <method name=\"GetAll\"><arg name=\"interface_name\" type=\"s\" direction=\"in\"/>"
    "<arg name=\"values\" type=\"a{sv}\" direction=\"out\"/></method>\n"
    "  </interface>\n";

QString hexId(DispId id)
{
    // toUpper() also raises the 'x', so the prefix is put back afterwards: 0x6803000d becomes
    // 0X6803000D, then 0x6803000D. Hexadecimal digits hold no 'X', so nothing else is replaced.
    return QStringLiteral("0x%1").arg(uint32_t(id), 8, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"), QLatin1String("0x"));
}

QString annotation(const char *name, const QString &value)
{
    // Escaping keeps a quote, '<' or '&' in the value from ending the attribute or breaking the
    // document.
    return QStringLiteral("<annotation name=\"%1\" value=\"%2\"/>").arg(QLatin1String(name), value.toHtmlEscaped());
}
} // namespace

QString introspectRoot(const BusNames &names)
{
    // Child nodes are named relative to their parent, so the leading '/' is dropped:
    // "/Application" is listed as "Application".
    return QLatin1String(header) + QLatin1String(standardInterfaces)
        + QStringLiteral("  <node name=\"%1\"/>\n</node>\n").arg(names.classPath.mid(1));
}

QString introspectNode(const QString &interfacesXml)
{
    // The given text is neither checked nor escaped; it must consist of complete interface
    // elements.
    return QLatin1String(header) + QLatin1String(standardInterfaces) + interfacesXml + QStringLiteral("</node>\n");
}

QString introspectClass(const std::vector<int> &objectIds)
{
    QString xml = QLatin1String(header) + QLatin1String(standardInterfaces);
    xml += QStringLiteral("  <interface name=\"%1\">\n"
                          "    <method name=\"CreateObject\">"
                          "<arg name=\"BoundToCaller\" type=\"b\" direction=\"in\"/>"
                          "<arg name=\"object\" type=\"o\" direction=\"out\"/></method>\n"
                          "  </interface>\n")
               .arg(QLatin1String(ClassFactoryInterface));
    // Ids 1 and 2 appear as child nodes "1" and "2", in the order given. An empty list leaves the
    // factory interface alone, which still lets a client find CreateObject.
    for (int id : objectIds)
        xml += QStringLiteral("  <node name=\"%1\"/>\n").arg(id);
    return xml + QStringLiteral("</node>\n");
}

QString introspectObject(const BusNames &names, const InterfaceDef &iface)
{
    QString xml = QLatin1String(header) + QLatin1String(standardInterfaces) + QLatin1String(propertiesInterface);
    xml += QStringLiteral("  <interface name=\"%1\">\n").arg(names.interfaceName);
    // Members are written in table order, so the description shows the interface order.
    for (const auto &p : iface.properties) {
        xml += QStringLiteral("    <property name=\"%1\" type=\"%2\" access=\"readwrite\">")
                   .arg(p.name, QLatin1String(dbusSignature(p.type)));
        // Tells clients that no change signal will come, so they should not rely on a cached
        // value.
        xml += annotation("org.freedesktop.DBus.Property.EmitsChangedSignal", QStringLiteral("false"));
        // Needed to tell Boolean from Integer, since both are described as "n".
        xml += annotation("qor.Automation.Type", QLatin1String(automationTypeName(p.type)));
        xml += annotation("qor.Automation.DispId", hexId(p.dispId));
        xml += annotation("qor.Automation.LetParameter", p.letParameter);
        xml += QStringLiteral("</property>\n");
    }
    for (const auto &m : iface.methods) {
        xml += QStringLiteral("    <method name=\"%1\">").arg(m.name);
        // All arguments are inputs and no output is listed, so a client expects an empty answer
        // from these methods.
        for (const auto &a : m.parameters)
            xml += QStringLiteral("<arg name=\"%1\" type=\"%2\" direction=\"in\"/>")
                       .arg(a.name, QLatin1String(dbusSignature(a.type)));
        xml += annotation("qor.Automation.DispId", hexId(m.dispId));
        xml += QStringLiteral("</method>\n");
    }
    // Release stands in an interface of its own, apart from the automation members. The last tag
    // here closes the node opened by the header.
    xml += QStringLiteral("  </interface>\n  <interface name=\"%1\">\n    <method name=\"Release\"/>\n  </interface>\n</node>\n")
               .arg(QLatin1String(ObjectInterface));
    return xml;
}

} // namespace qor::outproc
