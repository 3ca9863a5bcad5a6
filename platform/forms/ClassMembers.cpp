/*
 * A lower-cased name leads to an id in one map, and the id leads to an entry in the other, whose
 * callback runs on the object passed in, so the table itself holds no object.
 */
#include "forms/ClassMembers.h"

namespace qor::forms {

std::optional<DispId> ClassMembers::idOf(const QString &name) const
{
    auto it = m_byName.find(name.toLower());
    if (it == m_byName.end())
        return std::nullopt;
    return it->second;
}

Variant ClassMembers::invoke(Dispatch &self, DispId id, InvokeKind kind, Args &args) const
{
    auto it = m_entries.find(id);
    if (it == m_entries.end())
        raiseError(ErrNo::NotSupported);
    return invokeMember(it->second, kind, args, self);
}

ClassMembers::Entry &ClassMembers::slot(DispId id, const QString &name)
{
    m_byName[name.toLower()] = id;
    Entry &e = m_entries[id];
    e.name = name;
    return e;
}

} // namespace qor::forms
