#include "system/RegDocument.h"

#include "automation/VbError.h"
#include "runtime/Cp1252.h"

#include <algorithm>

namespace qor::sys {

namespace {
bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

template <class Vec>
auto findByName(Vec &items, const QString &name)
{
    return std::find_if(items.begin(), items.end(), [&](const auto &item) { return sameName(item.name, name); });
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

void writeKey(const RegKey &key, const QString &path, bool isRoot, QString &out)
{
    if (!isRoot || !key.values.empty()) {
        out += QStringLiteral("\r\n[%1]\r\n").arg(path);
        for (const RegValue &v : key.values) {
            out += v.name.isEmpty() ? QStringLiteral("@") : quoted(v.name);
            out += QLatin1Char('=');
            out += v.isString ? quoted(v.data) : v.data;
            out += QLatin1String("\r\n");
        }
    }
    for (const RegKey &child : key.children)
        writeKey(child, path + QLatin1Char('\\') + child.name, false, out);
}
} // namespace

RegKey *RegKey::child(const QString &childName)
{
    auto it = findByName(children, childName);
    return it == children.end() ? nullptr : &*it;
}

const RegKey *RegKey::child(const QString &childName) const
{
    auto it = findByName(children, childName);
    return it == children.end() ? nullptr : &*it;
}

RegKey &RegKey::childOrNew(const QString &childName)
{
    if (RegKey *c = child(childName))
        return *c;
    children.push_back(RegKey{childName, {}, {}});
    return children.back();
}

RegValue *RegKey::value(const QString &valueName)
{
    auto it = findByName(values, valueName);
    return it == values.end() ? nullptr : &*it;
}

const RegValue *RegKey::value(const QString &valueName) const
{
    auto it = findByName(values, valueName);
    return it == values.end() ? nullptr : &*it;
}

void RegKey::setString(const QString &valueName, const QString &data)
{
    if (RegValue *v = value(valueName)) {
        v->isString = true;
        v->data = data;
        return;
    }
    values.push_back(RegValue{valueName, true, data});
}

bool RegKey::removeValue(const QString &valueName)
{
    auto it = findByName(values, valueName);
    if (it == values.end())
        return false;
    values.erase(it);
    return true;
}

bool RegKey::removeChild(const QString &childName)
{
    auto it = findByName(children, childName);
    if (it == children.end())
        return false;
    children.erase(it);
    return true;
}

QStringList splitKeyPath(const QString &keyPath)
{
    if (keyPath.isEmpty())
        return {};
    QStringList parts = keyPath.split(QLatin1Char('\\'));
    if (sameName(parts.first(), QString::fromLatin1(kRegistryRoot)))
        parts.removeFirst();
    for (const QString &part : parts) {
        if (part.isEmpty())
            raiseError(ErrNo::InvalidCall, QStringLiteral("Registry"),
                       QStringLiteral("The key path '%1' has an empty part").arg(keyPath));
        for (QChar c : part) {
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || !cp1252::canEncode(c))
                raiseError(ErrNo::InvalidCall, QStringLiteral("Registry"),
                           QStringLiteral("The key path '%1' holds a character a key name cannot have").arg(keyPath));
        }
    }
    return parts;
}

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
    if (parts.isEmpty())
        return false;
    RegKey *parent = find(parts.mid(0, parts.size() - 1));
    return parent && parent->removeChild(parts.last());
}

QByteArray RegDocument::serialize() const
{
    QString out = QStringLiteral("REGEDIT4\r\n");
    writeKey(m_root, m_root.name, true, out);
    return cp1252::encode(out);
}

} // namespace qor::sys
