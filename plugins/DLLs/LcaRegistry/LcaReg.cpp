/*
 * Collects the texts that describe a plug-in and writes them to the registry in one go. The
 * property setters only change members; nothing reaches the registry until QorLcaRegistryRegister
 * builds the key path from the plug-in name and passes seven name and text pairs to writeValue.
 * The object stays usable afterwards, so a changed property takes effect with the next register
 * call.
 */
#include "Qor_LcaReg.h"

#include "automation/ClassRegistry.h"
#include "system/Registry.h"

#include <array>
#include <utility>

using namespace qor;

namespace {
const QString kPlugInsKey = QStringLiteral("SOFTWARE\\LonWorks\\LCA\\Plug-Ins");

class LcaReg final : public Qor_LcaReg {
public:
    QString QorLcaRegistryApplicationObject() override { return m_applicationObject; }
    void QorLcaRegistryApplicationObject(const QString &v) override { m_applicationObject = v; }
    QString QorLcaRegistryDescription() override { return m_description; }
    void QorLcaRegistryDescription(const QString &v) override { m_description = v; }
    QString QorLcaRegistryLcaVersion() override { return m_lcaVersion; }
    void QorLcaRegistryLcaVersion(const QString &v) override { m_lcaVersion = v; }
    QString QorLcaRegistryManufacturerName() override { return m_manufacturerName; }
    void QorLcaRegistryManufacturerName(const QString &v) override { m_manufacturerName = v; }
    QString QorLcaRegistryName() override { return m_name; }
    void QorLcaRegistryName(const QString &v) override { m_name = v; }
    QString QorLcaRegistryPlugInName() override { return m_plugInName; }
    void QorLcaRegistryPlugInName(const QString &v) override { m_plugInName = v; }
    QString QorLcaRegistryScope() override { return m_scope; }
    void QorLcaRegistryScope(const QString &v) override { m_scope = v; }
    QString QorLcaRegistryVersion() override { return m_version; }
    void QorLcaRegistryVersion(const QString &v) override { m_version = v; }

    VbBool QorLcaRegistryRegister() override
    {
        // Checked before any registry access, so a refused name does not even create a key.
        // "Arv\old", for example, would otherwise address a key "old" below "Arv".
        if (m_plugInName.isEmpty() || m_plugInName.contains(QLatin1Char('\\')))
            return VbFalse;
        const QString keyPath = kPlugInsKey + QLatin1Char('\\') + m_plugInName;
        // The array order is the order of writing. The empty name stands for the key's default
        // value, which joins two properties: "Arvold" and "Application" give "Arvold.Application".
        // Empty properties are written as empty texts, not left out.
        const std::array<std::pair<QString, QString>, 7> values{{
            {QString(), m_plugInName + QLatin1Char('.') + m_applicationObject},
            {QStringLiteral("Name"), m_name},
            {QStringLiteral("Description"), m_description},
            {QStringLiteral("Scope"), m_scope},
            {QStringLiteral("ManufacturerName"), m_manufacturerName},
            {QStringLiteral("Version"), m_version},
            {QStringLiteral("LcaVersion"), m_lcaVersion},
        }};
        bool allWritten = true;
        // writeValue has to stay on the left of &&: with allWritten first, one failure would
        // short-circuit the expression and the remaining values would not be written.
        for (const auto &[name, data] : values)
            allWritten = writeValue(keyPath, name, data) && allWritten;
        return VbBool::fromBool(allWritten);
    }

private:
    // Each value gets its own open, write and close, so one value that cannot be written (a
    // text the code page cannot hold, a registry file that cannot be replaced) skips only itself.
    static bool writeValue(const QString &keyPath, const QString &name, const QString &data)
    {
        try {
            // Called once for each value on the same path, so it also has to open a key that
            // already exists.
            sys::RegistryKey key = sys::Registry().createKey(keyPath);
            key.setString(name, data);
            // Closing explicitly inside the try means that an error raised on closing also counts
            // as a value not written.
            key.close();
            return true;
        } catch (const VbError &) {
            return false;
        }
    }

    QString m_applicationObject;
    QString m_description;
    QString m_lcaVersion;
    QString m_manufacturerName;
    QString m_name;
    QString m_plugInName;
    QString m_scope;
    QString m_version;
};
} // namespace

// Clients create the object by this name, so it must match the text they pass to createObject.
QOR_REGISTER_CLASS(LcaReg, "Qor_LcaRegistry.Qor_LcaReg");
