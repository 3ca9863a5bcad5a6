#pragma once
#include "automation/Dispatch.h"

#include <QString>

// The LCA plug-in registry entry by which a network tool finds a plug-in: the key
// "SOFTWARE\LonWorks\LCA\Plug-Ins\<QorLcaRegistryPlugInName>" of the machine-wide registry with
// seven text values. Each property is a plain get/let pair: the get takes no argument, the let
// takes the new text; every property is "" when the object is created.
class QOR_AUTOMATION_CLASS Qor_LcaReg : public qor::AutomationObject {
public:
    // Name of the plug-in's automation class; the default value is "<PlugInName>.<this>".
    virtual QString QorLcaRegistryApplicationObject() = 0;
    virtual void QorLcaRegistryApplicationObject(const QString &Value) = 0;
    virtual QString QorLcaRegistryDescription() = 0;
    virtual void QorLcaRegistryDescription(const QString &Value) = 0;
    virtual QString QorLcaRegistryLcaVersion() = 0;
    virtual void QorLcaRegistryLcaVersion(const QString &Value) = 0;
    virtual QString QorLcaRegistryManufacturerName() = 0;
    virtual void QorLcaRegistryManufacturerName(const QString &Value) = 0;
    virtual QString QorLcaRegistryName() = 0;
    virtual void QorLcaRegistryName(const QString &Value) = 0;
    // Name of the plug-in's key below "Plug-Ins".
    virtual QString QorLcaRegistryPlugInName() = 0;
    virtual void QorLcaRegistryPlugInName(const QString &Value) = 0;
    virtual QString QorLcaRegistryScope() = 0;
    virtual void QorLcaRegistryScope(const QString &Value) = 0;
    virtual QString QorLcaRegistryVersion() = 0;
    virtual void QorLcaRegistryVersion(const QString &Value) = 0;

    // Writes the seven values in the order default, "Name", "Description", "Scope",
    // "ManufacturerName", "Version", "LcaVersion"; other values of the key stay. A value that
    // cannot be written does not stop the ones after it. Raises nothing: true (-1) only when all
    // seven were written. An empty plug-in name, or one holding "\", would put the entry on the
    // shared "Plug-Ins" key or below another key, so it writes nothing and gives false.
    virtual qor::VbBool QorLcaRegistryRegister() = 0;
};
