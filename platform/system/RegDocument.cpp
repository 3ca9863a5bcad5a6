/*
 * Keeps the registry's tree of keys and turns it into REGEDIT4 text. A key path goes through
 * splitKeyPath, which refuses what the text form could not hold, and its parts then lead find,
 * findOrCreate and remove down from the root one level at a time. The pointers and references
 * handed out point into the tree's own lists, so adding or removing siblings can leave them
 * dangling. serialize walks the same tree and writes what RegDocument::parse reads back.
 */
#include "system/RegDocument.h"

#include "automation/VbError.h"
#include "runtime/Cp1252.h"

#include <algorithm>
#include <vector>

namespace qor::sys {

namespace {
bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case 0: out += QLatin1String("\\0"); break;
        default: out += c;
        }
    }
    return out + QLatin1Char('"');
}

void writeValues(const RegKey &key, const QString &path, QString &out)
{
    out += QStringLiteral("\r\n[%1]\r\n").arg(path);
    for (const RegValue &v : key.values) {
        out += v.name.isEmpty() ? QStringLiteral("@") : quoted(v.name);
        out += QLatin1Char('=');
        // Typed data goes out unquoted: it already holds its prefix and the line breaks of its
        // continuation lines.
        out += v.isString ? quoted(v.data) : v.data;
        out += QLatin1String("\r\n");
    }
}
} // namespace

RegKey::~RegKey()
{
    // Each key taken from the pending list gives up its children before it is destroyed, so no
    // destructor ever runs with children left to destroy.
    std::vector<RegKey> pending = children.takeAll();
    while (!pending.empty()) {
        RegKey key = std::move(pending.back());
        pending.pop_back();
        for (RegKey &child : key.children.takeAll())
            pending.push_back(std::move(child));
    }
}

RegKey *RegKey::child(const QString &childName)
{
    return children.find(childName);
}

const RegKey *RegKey::child(const QString &childName) const
{
    return children.find(childName);
}

// Looks the name up first because NamedList::add expects a name that is not in the list yet. An
// existing key keeps the case it was created with.
RegKey &RegKey::childOrNew(const QString &childName)
{
    if (RegKey *c = child(childName))
        return *c;
    return children.add(RegKey(childName));
}

RegValue *RegKey::value(const QString &valueName)
{
    return values.find(valueName);
}

const RegValue *RegKey::value(const QString &valueName) const
{
    return values.find(valueName);
}

void RegKey::setString(const QString &valueName, const QString &data)
{
    if (RegValue *v = value(valueName)) {
        // The value may have held typed data until now; without the flag the new text would be
        // written without quotes.
        v->isString = true;
        v->data = data;
        return;
    }
    values.add(RegValue{valueName, true, data});
}

bool RegKey::removeValue(const QString &valueName)
{
    return values.remove(valueName);
}

bool RegKey::removeChild(const QString &childName)
{
    return children.remove(childName);
}

QStringList splitKeyPath(const QString &keyPath)
{
    // Splitting an empty text gives one empty part, which the check below would refuse, so the
    // root is answered here.
    if (keyPath.isEmpty())
        return {};
    QStringList parts = keyPath.split(QLatin1Char('\\'));
    if (sameName(parts.first(), QString::fromLatin1(kRegistryRoot)))
        parts.removeFirst();
    if (parts.size() > kMaxKeyDepth)
        raiseError(ErrNo::InvalidCall, QStringLiteral("Registry"),
                   QStringLiteral("The key path '%1...' is deeper than %2 keys").arg(keyPath.left(200)).arg(kMaxKeyDepth));
    if (keyLineLength(parts) > kMaxLineLength)
        raiseError(ErrNo::InvalidCall, QStringLiteral("Registry"),
                   QStringLiteral("The key path '%1...' is longer than a registry file line may be").arg(keyPath.left(200)));
    for (const QString &part : parts) {
        if (part.isEmpty())
            raiseError(ErrNo::InvalidCall, QStringLiteral("Registry"),
                       QStringLiteral("The key path '%1' has an empty part").arg(keyPath));
        // A line break would cut the key's line in two. A "]" may stay, since the parser ends the
        // name at the last one.
        for (QChar c : part) {
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || !cp1252::canEncode(c))
                raiseError(ErrNo::InvalidCall, QStringLiteral("Registry"),
                           QStringLiteral("The key path '%1' holds a character a key name cannot have").arg(keyPath));
        }
    }
    return parts;
}

// Returns the root for an empty list and null as soon as one level is missing.
RegKey *RegDocument::find(const QStringList &parts)
{
    RegKey *key = &m_root;
    for (const QString &part : parts) {
        key = key->child(part);
        if (!key)
            return nullptr;
    }
    return key;
}

const RegKey *RegDocument::find(const QStringList &parts) const
{
    return const_cast<RegDocument *>(this)->find(parts);
}

RegKey &RegDocument::findOrCreate(const QStringList &parts)
{
    RegKey *key = &m_root;
    for (const QString &part : parts)
        key = &key->childOrNew(part);
    return *key;
}

bool RegDocument::remove(const QStringList &parts)
{
    // The root has no parent to remove it from.
    if (parts.isEmpty())
        return false;
    RegKey *parent = find(parts.mid(0, parts.size() - 1));
    return parent && parent->removeChild(parts.last());
}

// For SOFTWARE and LCA: 18 for the root's name plus 2 brackets, then 1 + 8 and 1 + 3 with their
// backslashes, 33 in all.
qsizetype keyLineLength(const QStringList &parts)
{
    qsizetype length = qsizetype(qstrlen(kRegistryRoot)) + 2; // "[" root "]"
    for (const QString &part : parts)
        length += 1 + part.size();
    return length;
}

// Measures the escaped forms: name a with data b"c gives 3 + 1 + 6 = 10 characters.
qsizetype valueLineLength(const QString &name, const QString &data)
{
    return quoted(name).size() + 1 + quoted(data).size();
}

QByteArray RegDocument::serialize() const
{
    QString out = QStringLiteral("REGEDIT4\r\n");
    // The root gets a section only when it has values. Keys below it are written even when empty,
    // or they would vanish on the next read.
    if (!m_root.values.empty())
        writeValues(m_root, m_root.name, out);
    // Depth first in creation order, with a list of pending keys in place of recursion.
    struct Pending {
        const RegKey *key;
        QString path;
    };
    std::vector<Pending> pending;
    // Pushes the children last to first, so that the first one created is popped first. With
    // children A and B, A comes off the list, its own children go on top of B, and A's whole
    // subtree is written before B.
    auto pushChildren = [&pending](const RegKey &key, const QString &path) {
        for (auto it = key.children.end(); it != key.children.begin();) {
            --it;
            pending.push_back({&*it, path + QLatin1Char('\\') + it->name});
        }
    };
    pushChildren(m_root, m_root.name);
    while (!pending.empty()) {
        // Moved out before the pop, because pushChildren may reallocate the list while p is still
        // in use.
        Pending p = std::move(pending.back());
        pending.pop_back();
        writeValues(*p.key, p.path, out);
        pushChildren(*p.key, p.path);
    }
    return cp1252::encode(out);
}

} // namespace qor::sys
