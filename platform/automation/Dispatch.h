#pragma once
#include "automation/Variant.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// Marks the class a library offers to its callers (its interface, created by registered name):
// the libraries export nothing else, so that they load quickly.
#define QOR_AUTOMATION_CLASS __attribute__((visibility("default")))

namespace qor {

// The base of every object that can be created by registered name or held by a Variant.
class AutomationObject {
public:
    virtual ~AutomationObject();
};

using DispId = int32_t;
using Args = std::vector<Variant>;

// The standard member ids the system uses.
inline constexpr DispId DispIdValue = 0;     // the default member ("Item" of collections)
inline constexpr DispId DispIdFont = -512;   // the standard font property

enum class InvokeKind { Get, Put, PutRef, Method };

// The late-binding interface: members reached by id or by name. Arguments are passed by
// reference, so a member may write into them. For Put and PutRef the value is the last argument.
// An unknown member, or a kind of access a member does not offer, raises 438.
class Dispatch : public AutomationObject {
public:
    // The member id of a name (names compare without regard to case); nullopt when unknown.
    virtual std::optional<DispId> memberId(const QString &name) const = 0;
    virtual Variant invoke(DispId id, InvokeKind kind, Args &args) = 0;
    // What the platform's TypeName answers for this object.
    virtual QString typeName() const { return QStringLiteral("Object"); }

    // Conveniences over invoke(); a name that memberId() does not know raises 438.
    DispId idOf(const QString &name) const;
    Variant get(DispId id);
    Variant get(DispId id, Args &args);
    Variant get(const QString &name);
    Variant get(const QString &name, Args &args);
    void put(DispId id, const Variant &value);
    void put(const QString &name, const Variant &value);
    void put(DispId id, Args &indexArgs, const Variant &value);
    void putRef(DispId id, const ObjectRef &value);
    void putRef(const QString &name, const ObjectRef &value);
    Variant call(DispId id, Args &args);
    Variant call(const QString &name, Args &args);
    Variant call(DispId id, Args &&args = {});
    Variant call(const QString &name, Args &&args = {});
    // The default member with one argument: a collection's item by number or by name.
    Variant item(const Variant &key);
};

// How one member answers each kind of access: a get falls back to the method and a call to the
// getter; a put uses the member's put (a putRef its putRef) and falls back to the other; any other
// access raises 438. A table entry holds name, get, put, putRef and method; `self` goes first to
// each of its functions (nothing for an object's own table, the object for a table its class
// shares).
template <class Entry, class... Self>
Variant invokeMember(const Entry &m, InvokeKind kind, Args &args, Self &...self)
{
    switch (kind) {
    case InvokeKind::Get:
        if (m.get)
            return m.get(self..., args);
        if (m.method)
            return m.method(self..., args);
        break;
    case InvokeKind::Method:
        if (m.method)
            return m.method(self..., args);
        if (m.get)
            return m.get(self..., args);
        break;
    case InvokeKind::Put:
    case InvokeKind::PutRef: {
        const auto &set = (kind == InvokeKind::PutRef && m.putRef) ? m.putRef : m.put ? m.put : m.putRef;
        if (!set || args.empty())
            break;
        Args index(args.begin(), args.end() - 1);
        set(self..., index, args.back());
        std::copy(index.begin(), index.end(), args.begin());
        return {};
    }
    }
    raiseError(ErrNo::NotSupported, {}, QStringLiteral("Object doesn't support this property or method: %1").arg(m.name));
}

// A Dispatch whose members stand in a table that the derived class fills in its constructor.
// Property getters and methods receive the argument list; setters receive the index arguments
// (usually none) and the value.
class DispatchObject : public Dispatch {
public:
    using Getter = std::function<Variant(Args &)>;
    using Setter = std::function<void(Args &, const Variant &)>;
    using Method = std::function<Variant(Args &)>;

    std::optional<DispId> memberId(const QString &name) const override;
    Variant invoke(DispId id, InvokeKind kind, Args &args) override;

protected:
    void addProperty(DispId id, const QString &name, Getter get, Setter put = {}, Setter putRef = {});
    void addMethod(DispId id, const QString &name, Method fn);
    // The name the member `id` was added with; null when the object has no such member.
    const QString *memberName(DispId id) const
    {
        const auto it = m_members.find(id);
        return it == m_members.end() ? nullptr : &it->second.name;
    }

private:
    struct Member {
        QString name;
        Getter get;
        Setter put;
        Setter putRef;
        Method method;
    };
    Member &slot(DispId id, const QString &name);
    std::map<DispId, Member> m_members;
    // Names as they were added; of two equal names the later one wins. Most objects are asked for
    // their members by number only, so no index by name is made for them.
    std::vector<std::pair<QString, DispId>> m_added;
};

// A small object whose members are defined at run time: properties holding values, methods
// answered by callbacks, and a log of every access. Tests use it as a late-bound fake.
class ScriptObject : public DispatchObject {
public:
    explicit ScriptObject(QString typeName = QStringLiteral("Object"));

    // A property holding a value; gets read it, puts and putRefs replace it.
    void defineProperty(DispId id, const QString &name, const Variant &initial = {});
    // A method answered by a callback.
    void defineMethod(DispId id, const QString &name, Method fn);
    // Make the next `times` accesses of a member fail with the given error.
    void failNext(DispId id, int32_t number, int times = 1);

    Variant value(DispId id) const;
    void setValue(DispId id, const Variant &v);
    // "get Name", "put Name=value", "call Name(a,b)" in the order they happened.
    const QStringList &log() const { return m_log; }
    void clearLog() { m_log.clear(); }

    QString typeName() const override { return m_typeName; }
    Variant invoke(DispId id, InvokeKind kind, Args &args) override;

private:
    QString m_typeName;
    std::map<DispId, Variant> m_values;
    std::map<DispId, QString> m_names;
    std::map<DispId, std::pair<int32_t, int>> m_failures;
    QStringList m_log;
};

} // namespace qor
