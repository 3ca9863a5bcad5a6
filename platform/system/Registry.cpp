/*
 * Reads and changes the registry kept in one text file. No content is cached: each query checks
 * its key path, loads the whole file and looks the key up in that copy. Changes go through
 * transact, which holds a lock while it loads the file, applies the change and writes the result.
 * Queries take no lock, so two of them in a row may see different content.
 */
#include "system/Registry.h"

#include "automation/VbError.h"
#include "runtime/Cp1252.h"
#include "system/AtomicFile.h"
#include "system/FileErrors.h"
#include "system/FileIo.h"
#include "system/FileLock.h"
#include "system/RegDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <functional>

namespace qor::sys {

namespace {
const QString kSource = QStringLiteral("Registry");

// The file's content; an absent file is an empty registry.
RegDocument load(const QString &path)
{
    QByteArray bytes;
    if (int err = readWholeFile(path, bytes)) {
        // Only a missing file counts as empty. If another read error did too, the next change
        // would write a nearly empty registry over the existing content.
        if (err == ENOENT)
            return {};
        raiseFileError(err, QStringLiteral("read"), path);
    }
    if (bytes.trimmed().isEmpty())
        return {};
    return RegDocument::parse(bytes, path);
}

// One change: under the lock, read, change, write back when the change says so.
bool transact(const QString &registryPath, const std::function<bool(RegDocument &)> &change)
{
    // A linked registry file is locked and written where it lies, so that writers reaching it
    // through the link and directly share one lock.
    const QString path = writeTargetOf(registryPath);
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath reports only success or failure, so errno is cleared first to keep an older error out
    // of the message; EACCES stands in when nothing set it.
    errno = 0;
    if (!QDir().mkpath(folder))
        raiseFileError(errno ? errno : EACCES, QStringLiteral("create the folder"), folder);
    // The lock file lies in the folder, which must therefore exist by now. Loading only after the
    // lock is taken keeps a change that another writer has just made from being overwritten.
    FileLock lock(path + QStringLiteral(".lock"));
    RegDocument doc = load(path);
    // When the change returns false or raises an error, the file is not written.
    if (!change(doc))
        return false;
    writeFileAtomically(path, doc.serialize());
    return true;
}

// Refuses the text before the lock is taken. Unlike in key names, line breaks need no refusal,
// because the text form escapes them.
void checkText(const QString &what, const QString &text)
{
    for (QChar c : text)
        if (!cp1252::canEncode(c))
            raiseError(ErrNo::InvalidCall, kSource,
                       QStringLiteral("The %1 '%2' holds a character that code page 1252 cannot hold").arg(what, text));
}

[[noreturn]] void raiseNoKey(const QString &keyPath)
{
    raiseError(ErrNo::InvalidCall, kSource, QStringLiteral("The registry key '%1' does not exist").arg(keyPath));
}
} // namespace

Registry::Registry(QString filePath) : m_filePath(std::move(filePath)) {}

QString Registry::defaultFilePath()
{
    const QString env = qEnvironmentVariable("QOR_REGISTRY_FILE");
    // An empty variable counts as unset.
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/qor/machine.reg");
}

// Creates missing parent keys as well. For a key that is already there the change returns false,
// so the file is not rewritten, and the key is returned all the same.
RegistryKey Registry::createKey(const QString &keyPath)
{
    const QStringList parts = splitKeyPath(keyPath);
    transact(m_filePath, [&](RegDocument &doc) {
        if (doc.find(parts))
            return false;
        doc.findOrCreate(parts);
        return true;
    });
    return RegistryKey(*this, keyPath);
}

// The key is only known to exist at this moment. If it is deleted later, setString on its path
// raises an error and readString returns nothing.
std::optional<RegistryKey> Registry::openKey(const QString &keyPath) const
{
    if (!keyExists(keyPath))
        return std::nullopt;
    return RegistryKey(*this, keyPath);
}

bool Registry::keyExists(const QString &keyPath) const
{
    const QStringList parts = splitKeyPath(keyPath);
    return load(m_filePath).find(parts) != nullptr;
}

bool Registry::deleteKey(const QString &keyPath)
{
    const QStringList parts = splitKeyPath(keyPath);
    // RegDocument::remove would merely return false for the root, which would look like a missing
    // key.
    if (parts.isEmpty())
        raiseError(ErrNo::InvalidCall, kSource, QStringLiteral("The root key cannot be deleted"));
    return transact(m_filePath, [&](RegDocument &doc) { return doc.remove(parts); });
}

void Registry::setString(const QString &keyPath, const QString &name, const QString &data)
{
    const QStringList parts = splitKeyPath(keyPath);
    checkText(QStringLiteral("value name"), name);
    checkText(QStringLiteral("text"), data);
    // The parser refuses a whole file for one line that is too long, so the limit is applied
    // before writing. Escapes count: 40000 backslashes take 80000 characters and exceed the 65536
    // allowed.
    if (valueLineLength(name, data) > kMaxLineLength)
        raiseError(ErrNo::InvalidCall, kSource,
                   QStringLiteral("The value '%1' is longer than a registry file line may be (%2 characters)")
                       .arg(name.left(200))
                       .arg(kMaxLineLength));
    transact(m_filePath, [&](RegDocument &doc) {
        RegKey *key = doc.find(parts);
        // Keys are not created on the way; the error leaves transact before anything is written.
        if (!key)
            raiseNoKey(keyPath);
        key->setString(name, data);
        return true;
    });
}

std::optional<QString> Registry::readString(const QString &keyPath, const QString &name) const
{
    const QStringList parts = splitKeyPath(keyPath);
    const RegDocument doc = load(m_filePath);
    const RegKey *key = doc.find(parts);
    const RegValue *v = key ? key->value(name) : nullptr;
    // A dword or hex value gives the same answer as a missing one, since its data is raw typed
    // text.
    if (!v || !v->isString)
        return std::nullopt;
    return v->data;
}

bool Registry::deleteValue(const QString &keyPath, const QString &name)
{
    const QStringList parts = splitKeyPath(keyPath);
    return transact(m_filePath, [&](RegDocument &doc) {
        RegKey *key = doc.find(parts);
        // A missing key and a missing value both give false, and the file stays as it is.
        return key && key->removeValue(name);
    });
}

// Names one level only, in creation order; a missing key gives the same empty list as a key
// without children.
QStringList Registry::subKeyNames(const QString &keyPath) const
{
    QStringList names;
    if (const auto key = readTree(keyPath))
        for (const RegKey &child : key->children)
            names << child.name;
    return names;
}

std::vector<RegistryValue> Registry::values(const QString &keyPath) const
{
    const auto key = readTree(keyPath);
    return key ? std::vector<RegistryValue>(key->values.begin(), key->values.end()) : std::vector<RegistryValue>{};
}

// Returns a copy of the key with everything below it, because the loaded document ends with this
// call. The copy comes from a single load, so its values and sub-keys belong together, which
// separate queries cannot promise.
std::optional<RegKey> Registry::readTree(const QString &keyPath) const
{
    const QStringList parts = splitKeyPath(keyPath);
    const RegDocument doc = load(m_filePath);
    if (const RegKey *key = doc.find(parts))
        return *key;
    return std::nullopt;
}

} // namespace qor::sys
