#pragma once
#include "automation/Dispatch.h"

#include <functional>
#include <map>
#include <optional>
#include <type_traits>

namespace qor::forms {

// The late-bound members of one class, shared by all its objects: every entry is called with the
// object it is asked of. A form holds hundreds of controls and each of them a font; a table of
// callbacks of their own would cost each of them some thirty heap-held functions, a class table
// costs it one pointer.
class ClassMembers {
public:
    using Get = std::function<Variant(Dispatch &self, Args &)>;
    using Set = std::function<void(Dispatch &self, Args &, const Variant &)>;
    struct Entry {
        QString name;
        Get get;
        Set put;
        Set putRef;
        Get method;
    };

    // The member id of a name, without regard to case.
    std::optional<DispId> idOf(const QString &name) const;
    // Runs the member on `self` (an object of the table's class); an unknown member raises 438.
    Variant invoke(Dispatch &self, DispId id, InvokeKind kind, Args &args) const;
    // The entry of a member, made when new; a name given again names it anew.
    Entry &slot(DispId id, const QString &name);

private:
    std::map<DispId, Entry> m_entries;
    std::map<QString, DispId> m_byName; // lower-case name -> id
};

// Fills the table of class C: the callbacks take the object as a C&.
//   prop(id, name, get(C&) -> Variant [, set(C&, const Variant&)])
//   indexedProp(id, name, get(C&, Args&) -> Variant [, set(C&, Args&, const Variant&)])
//   property(id, name, get(C&, Args&), put(C&, Args&, const Variant&), putRef(same)); nullptr for
//   a kind of assignment the member does not take
//   call(id, name, fn(C&, Args&) -> Variant)
template <class C>
class MemberBuilder {
public:
    explicit MemberBuilder(ClassMembers &table) : m_table(table) {}

    template <class G, class S = std::nullptr_t>
    void prop(DispId id, const QString &name, G get, S set = nullptr)
    {
        ClassMembers::Entry &e = m_table.slot(id, name);
        e.get = [get](Dispatch &self, Args &) -> Variant { return get(static_cast<C &>(self)); };
        if constexpr (!std::is_null_pointer_v<S>)
            e.put = [set](Dispatch &self, Args &, const Variant &v) { set(static_cast<C &>(self), v); };
    }

    template <class G, class S = std::nullptr_t>
    void indexedProp(DispId id, const QString &name, G get, S set = nullptr)
    {
        ClassMembers::Entry &e = m_table.slot(id, name);
        e.get = bind(std::move(get));
        if constexpr (!std::is_null_pointer_v<S>)
            e.put = bindSet(std::move(set));
    }

    template <class G, class S, class R>
    void property(DispId id, const QString &name, G get, S put, R putRef)
    {
        ClassMembers::Entry &e = m_table.slot(id, name);
        e.get = bind(std::move(get));
        e.put = bindSet(std::move(put));
        e.putRef = bindSet(std::move(putRef));
    }

    template <class M>
    void call(DispId id, const QString &name, M fn)
    {
        m_table.slot(id, name).method = bind(std::move(fn));
    }

protected:
    ClassMembers &table() { return m_table; }

private:
    template <class F>
    static ClassMembers::Get bind(F fn)
    {
        return [fn](Dispatch &self, Args &a) -> Variant { return fn(static_cast<C &>(self), a); };
    }
    template <class F>
    static ClassMembers::Set bindSet(F fn)
    {
        if constexpr (std::is_null_pointer_v<F>)
            return {};
        else
            return [fn](Dispatch &self, Args &a, const Variant &v) { fn(static_cast<C &>(self), a, v); };
    }

    ClassMembers &m_table;
};

} // namespace qor::forms
