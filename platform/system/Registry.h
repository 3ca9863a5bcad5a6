#pragma once
#include "system/RegDocument.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The machine-wide registry (HKEY_LOCAL_MACHINE) of this system, kept in one REGEDIT4 text file
// (see RegDocument.h). Default file: "$QOR_REGISTRY_FILE", else "<user configuration
// folder>/qor/machine.reg".
//
// Every change is one transaction: it takes the lock file "<file>.lock", reads the file, changes
// it and writes it back atomically (AtomicFile.h), so two processes writing at once lose nothing
// and a crash leaves the old or the new file. A damaged file is never rewritten: reading and every
// change raise run-time error 75 whose description names the file and the line. Reading needs no
// lock, because the file is only ever replaced whole.
//
// Key paths are relative to HKEY_LOCAL_MACHINE and use "\" ("SOFTWARE\LonWorks\LCA\Plug-Ins\P");
// a leading "HKEY_LOCAL_MACHINE\" is accepted. Names compare without regard to case. Text is
// stored in code page 1252: a name or text the code page cannot hold is refused with error 5.
// File failures raise the file run-time errors of FileErrors.h.
namespace qor::sys {

// A value as listed: name ("" for the default value), whether it is a REG_SZ text, and its text
// (for other types their text form, as in the file).
using RegistryValue = RegValue;

class RegistryKey;

class Registry {
public:
    explicit Registry(QString filePath = defaultFilePath());
    static QString defaultFilePath();
    const QString &filePath() const { return m_filePath; }

    // Opens the key, creating it and every missing key on its path.
    RegistryKey createKey(const QString &keyPath);
    // Opens an existing key; nothing when the key does not exist.
    std::optional<RegistryKey> openKey(const QString &keyPath) const;
    bool keyExists(const QString &keyPath) const;
    // Deletes a key with everything below it; false when it did not exist.
    bool deleteKey(const QString &keyPath);

    // Sets a REG_SZ value of an existing key (error 5 when the key does not exist); the key's
    // other values stay as they are.
    void setString(const QString &keyPath, const QString &name, const QString &data);
    // The text of a REG_SZ value; nothing when the key or value is missing or not a text.
    std::optional<QString> readString(const QString &keyPath, const QString &name) const;
    bool deleteValue(const QString &keyPath, const QString &name);

    // Enumeration (for tools that list what is registered): the names of the keys directly below
    // a key and the key's values, in their stored order; empty when the key does not exist.
    QStringList subKeyNames(const QString &keyPath) const;
    std::vector<RegistryValue> values(const QString &keyPath) const;
    // A key with its values and everything below it, from one reading of the file (a consistent
    // picture for listing a whole branch); nothing when the key does not exist.
    std::optional<RegKey> readTree(const QString &keyPath) const;

private:
    QString m_filePath;
};

// An open key. It holds nothing open: each call is a transaction on the file.
class RegistryKey {
public:
    RegistryKey(Registry registry, QString keyPath) : m_registry(std::move(registry)), m_path(std::move(keyPath)) {}
    const QString &path() const { return m_path; }

    void setString(const QString &name, const QString &data) { m_registry.setString(m_path, name, data); }
    std::optional<QString> readString(const QString &name) const { return m_registry.readString(m_path, name); }
    bool deleteValue(const QString &name) { return m_registry.deleteValue(m_path, name); }
    QStringList subKeyNames() const { return m_registry.subKeyNames(m_path); }
    std::vector<RegistryValue> values() const { return m_registry.values(m_path); }
    // Closing releases nothing; it exists so that callers can keep the platform's open/set/close
    // rhythm visible.
    void close() {}

private:
    Registry m_registry;
    QString m_path;
};

} // namespace qor::sys
