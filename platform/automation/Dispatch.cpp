/*
 * Implements late-bound member access. Overloads taking a name resolve it to an id, and those
 * taking an id pack their arguments into one list for invoke(), which DispatchObject answers from
 * a table keyed by id. ScriptObject stands in front of that table: it logs the access, raises an
 * error queued for the member, and otherwise passes the access on to entries that read and write
 * its own value map.
 */
#include "automation/Dispatch.h"

#include <QStringList>

namespace qor {

// Defined out of line so that the class's virtual table and type information have one home here,
// which casts between shared libraries rely on.
AutomationObject::~AutomationObject() = default;

DispId Dispatch::idOf(const QString &name) const
{
    auto id = memberId(name);
    if (!id)
        raiseError(ErrNo::NotSupported, {}, QStringLiteral("Object doesn't support this property or method: %1").arg(name));
    return *id;
}

Variant Dispatch::get(DispId id)
{
    Args a;
    return invoke(id, InvokeKind::Get, a);
}
Variant Dispatch::get(DispId id, Args &args) { return invoke(id, InvokeKind::Get, args); }
Variant Dispatch::get(const QString &name) { return get(idOf(name)); }
Variant Dispatch::get(const QString &name, Args &args) { return get(idOf(name), args); }

void Dispatch::put(DispId id, const Variant &value)
{
    Args a{value};
    invoke(id, InvokeKind::Put, a);
}
void Dispatch::put(const QString &name, const Variant &value) { put(idOf(name), value); }

void Dispatch::put(DispId id, Args &indexArgs, const Variant &value)
{
    // The value must travel as the last argument, hence the copy: indexes 1, 2 and value 9 go out
    // as 1, 2, 9, and the first two are handed back. If the member raises, the caller's arguments
    // stay as they were.
    Args a = indexArgs;
    a.push_back(value);
    invoke(id, InvokeKind::Put, a);
    // Index arguments are by reference: hand back what the member wrote.
    for (size_t i = 0; i < indexArgs.size(); ++i)
        indexArgs[i] = a[i];
}

void Dispatch::putRef(DispId id, const ObjectRef &value)
{
    Args a{Variant(value)};
    invoke(id, InvokeKind::PutRef, a);
}
void Dispatch::putRef(const QString &name, const ObjectRef &value) { putRef(idOf(name), value); }

Variant Dispatch::call(DispId id, Args &args) { return invoke(id, InvokeKind::Method, args); }
Variant Dispatch::call(const QString &name, Args &args) { return call(idOf(name), args); }
// Whatever the member writes into these arguments is lost with the temporary list.
Variant Dispatch::call(DispId id, Args &&args) { return invoke(id, InvokeKind::Method, args); }
Variant Dispatch::call(const QString &name, Args &&args) { return call(idOf(name), args); }

Variant Dispatch::item(const Variant &key)
{
    Args a{key};
    return invoke(DispIdValue, InvokeKind::Get, a);
}

std::optional<DispId> DispatchObject::memberId(const QString &name) const
{
    for (auto it = m_added.rbegin(); it != m_added.rend(); ++it)
        if (it->first.compare(name, Qt::CaseInsensitive) == 0)
            return it->second;
    return std::nullopt;
}

Variant DispatchObject::invoke(DispId id, InvokeKind kind, Args &args)
{
    auto it = m_members.find(id);
    if (it == m_members.end())
        raiseError(ErrNo::NotSupported);
    return invokeMember(it->second, kind, args);
}

// Adding an id again reuses its entry: the new name replaces the one shown in errors, while the
// old name stays in the list with the same id. The reference stays valid because map nodes do not
// move.
DispatchObject::Member &DispatchObject::slot(DispId id, const QString &name)
{
    m_added.emplace_back(name, id);
    Member &m = m_members[id];
    m.name = name;
    return m;
}

void DispatchObject::addProperty(DispId id, const QString &name, Getter get, Setter put, Setter putRef)
{
    Member &m = slot(id, name);
    m.get = std::move(get);
    m.put = std::move(put);
    m.putRef = std::move(putRef);
}

void DispatchObject::addMethod(DispId id, const QString &name, Method fn)
{
    slot(id, name).method = std::move(fn);
}

namespace {
QString showValue(const Variant &v)
{
    switch (v.type()) {
    case Variant::Type::Empty: return QStringLiteral("Empty");
    case Variant::Type::Null: return QStringLiteral("Null");
    case Variant::Type::Missing: return QStringLiteral("Missing");
    case Variant::Type::Object: return v.toObject() ? QStringLiteral("<%1>").arg(v.typeName()) : QStringLiteral("Nothing");
    case Variant::Type::Array: return QStringLiteral("<array>");
    default: return v.toString();
    }
}
} // namespace

ScriptObject::ScriptObject(QString typeName) : m_typeName(std::move(typeName)) {}

void ScriptObject::defineProperty(DispId id, const QString &name, const Variant &initial)
{
    m_values[id] = initial;
    m_names[id] = name;
    // The accessors capture this object, so a copy of it would still read and write the original's
    // values.
    addProperty(
        id, name, [this, id](Args &) { return m_values[id]; },
        [this, id](Args &, const Variant &v) { m_values[id] = v; },
        [this, id](Args &, const Variant &v) { m_values[id] = v; });
}

void ScriptObject::defineMethod(DispId id, const QString &name, Method fn)
{
    m_names[id] = name;
    addMethod(id, name, std::move(fn));
}

// Replaces what was queued for the id. After failNext(5, 13, 2), two accesses of member 5 raise
// 13, whatever their kind, and the third goes through.
void ScriptObject::failNext(DispId id, int32_t number, int times)
{
    m_failures[id] = {number, times};
}

Variant ScriptObject::value(DispId id) const
{
    auto it = m_values.find(id);
    return it == m_values.end() ? Variant() : it->second;
}

// Bypasses the log and the queued failures; for an id never defined it stores a value but makes no
// member.
void ScriptObject::setValue(DispId id, const Variant &v) { m_values[id] = v; }

Variant ScriptObject::invoke(DispId id, InvokeKind kind, Args &args)
{
    QString name = m_names.count(id) ? m_names[id] : QString::number(id);
    switch (kind) {
    case InvokeKind::Get: m_log << QStringLiteral("get %1").arg(name); break;
    case InvokeKind::Put:
    case InvokeKind::PutRef:
        m_log << QStringLiteral("put %1=%2").arg(name, args.empty() ? QString() : showValue(args.back()));
        break;
    case InvokeKind::Method: {
        QStringList shown;
        for (const Variant &a : args)
            shown << showValue(a);
        m_log << QStringLiteral("call %1(%2)").arg(name, shown.join(','));
        break;
    }
    }
    // The access is logged by now, so one that fails here, or in the table for an unknown id,
    // still shows in the log.
    auto f = m_failures.find(id);
    if (f != m_failures.end() && f->second.second > 0) {
        // Copied first because the erase below invalidates the iterator.
        int32_t number = f->second.first;
        if (--f->second.second == 0)
            m_failures.erase(f);
        raiseError(number);
    }
    return DispatchObject::invoke(id, kind, args);
}

} // namespace qor
