/*
 * Describes one automation interface as a static table and maps class identities onto the bus. The
 * lookups search that table by exact name, and other code reads its order, types and dispatch ids.
 * Deriving bus names starts with the identity check, so a bad identity raises before any path or
 * interface name is formed.
 */
#include "outproc/ClassInterface.h"

#include "automation/VbError.h"

namespace qor::outproc {

// Integer and Boolean share "n", so a signature alone cannot tell them apart; automationTypeName()
// can. "v" is left for a value outside the enumeration.
const char *dbusSignature(ValueType t)
{
    switch (t) {
    case ValueType::Long: return "i";
    case ValueType::Integer: return "n";
    case ValueType::String: return "s";
    case ValueType::Boolean: return "n";
    }
    return "v";
}

const char *automationTypeName(ValueType t)
{
    switch (t) {
    case ValueType::Long: return "Long";
    case ValueType::Integer: return "Integer";
    case ValueType::String: return "String";
    case ValueType::Boolean: return "Boolean";
    }
    return "Variant";
}

// The result points into the vector, so it holds as long as the InterfaceDef lives and its
// properties are not changed.
const PropertyDef *InterfaceDef::property(const QString &n) const
{
    for (const auto &p : properties)
        if (p.name == n)
            return &p;
    return nullptr;
}

const MethodDef *InterfaceDef::method(const QString &n) const
{
    for (const auto &m : methods)
        if (m.name == n)
            return &m;
    return nullptr;
}

const InterfaceDef &applicationInterface()
{
    using T = ValueType;
    // Built on the first call and kept until the program ends, so pointers from property() and
    // method() on it stay valid. The property ids count down by one from 0x6803000D (Height) to
    // 0x68030000 (Width); a row moved or inserted must keep its own id.
    static const InterfaceDef iface{
        QStringLiteral("_Application"),
        {
            {QStringLiteral("Height"), T::Long, 0x6803000D, QStringLiteral("lngNewHeight")},
            {QStringLiteral("LcaVersion"), T::String, 0x6803000C, QStringLiteral("strNewLcaVersion")},
            {QStringLiteral("Left"), T::Long, 0x6803000B, QStringLiteral("lngNewLeft")},
            {QStringLiteral("ManufacturerId"), T::String, 0x6803000A, QStringLiteral("strNewManufacturerID")},
            {QStringLiteral("ManufacturerName"), T::String, 0x68030009, QStringLiteral("strNewManufacturerName")},
            {QStringLiteral("Minimized"), T::Boolean, 0x68030008, QStringLiteral("blnNewMinimized")},
            {QStringLiteral("Name"), T::String, 0x68030007, QStringLiteral("strNewName")},
            {QStringLiteral("NetworkInterfaceName"), T::String, 0x68030006, QStringLiteral("strNewNetworkInterfaceName")},
            {QStringLiteral("NetworkName"), T::String, 0x68030005, QStringLiteral("strNewNetworkName")},
            {QStringLiteral("Remote"), T::Boolean, 0x68030004, QStringLiteral("blnRemote")},
            {QStringLiteral("Top"), T::Long, 0x68030003, QStringLiteral("lngNewTop")},
            {QStringLiteral("Version"), T::String, 0x68030002, QStringLiteral("strNewVersion")},
            {QStringLiteral("Visible"), T::Boolean, 0x68030001, QStringLiteral("blnNewVisible")},
            {QStringLiteral("Width"), T::Long, 0x68030000, QStringLiteral("lngNewWidth")},
        },
        {
            {QStringLiteral("SendCommand"), ApplicationMember::SendCommand,
             {{QStringLiteral("CommandId"), T::Long},
              {QStringLiteral("ClassId"), T::Integer},
              {QStringLiteral("ObjectName"), T::String}}},
        }};
    return iface;
}

namespace {
// An element of a bus name: ASCII letters, digits, '_' and '-', not starting with a digit.
bool isValidNameElement(QStringView element)
{
    // '_' and '-' count as letters here, so they may also start an element: "-a" passes, "1a" does
    // not.
    auto isLetter = [](char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c == u'-'; };
    if (element.isEmpty() || !isLetter(element.front().unicode()))
        return false;
    for (QChar c : element)
        if (!isLetter(c.unicode()) && !(c >= u'0' && c <= u'9'))
            return false;
    return true;
}
} // namespace

bool isValidClassIdentity(const QString &classId)
{
    // 255 is the longest name D-Bus allows. Counting characters equals counting bytes, because the
    // element check lets nothing but ASCII through.
    if (classId.isEmpty() || classId.size() > 255)
        return false;
    // The split keeps empty parts, so "A..B" and "A." reach the element check with an empty
    // element and fail there.
    const auto parts = QStringView(classId).split(u'.');
    if (parts.size() < 2)
        return false;
    for (QStringView p : parts)
        if (!isValidNameElement(p))
            return false;
    return true;
}

BusNames busNamesOf(const QString &classId, const InterfaceDef &iface)
{
    if (!isValidClassIdentity(classId))
        raiseError(ErrNo::InvalidCall, {}, QStringLiteral("\"%1\" is not a valid class identity for the bus").arg(classId));
    // Object paths and interface names allow no '-'; bus names do.
    QString typeLibrary = classId.section(u'.', 0, -2);
    // "My-Co.Tools.App-1" gives the path "/App_1" and the interface "My_Co.Tools._Application",
    // while the bus name keeps its hyphens. Identities that differ just in '-' and '_' therefore
    // share path and interface name but not bus name.
    QString className = classId.section(u'.', -1);
    typeLibrary.replace(u'-', u'_');
    className.replace(u'-', u'_');
    return BusNames{classId, u'/' + className, typeLibrary + u'.' + iface.name};
}

} // namespace qor::outproc
