#pragma once
#include "outproc/ClassInterface.h"

#include <QString>
#include <vector>

namespace qor::outproc {

// The XML descriptions (answers to D-Bus Introspect) of the three kinds of node a program serves, so that gdbus, busctl and
// other D-Bus clients can list and drive the objects.
QString introspectRoot(const BusNames &names);
QString introspectClass(const std::vector<int> &objectIds);
QString introspectObject(const BusNames &names, const InterfaceDef &iface);
// A node of another kind: the standard interfaces and the given interface elements.
QString introspectNode(const QString &interfacesXml);

} // namespace qor::outproc
