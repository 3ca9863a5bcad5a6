#pragma once
#include "automation/Dispatch.h"
#include "forms/Control.h"

#include <functional>
#include <memory>
#include <vector>

namespace qor::forms {

// Errors of the keyed collections (tabs, panels, buttons, list images, columns, list items).
namespace CollectionError {
inline constexpr int32_t IndexOutOfBounds = 35600;
inline constexpr int32_t ElementNotFound = 35601;
inline constexpr int32_t KeyNotUnique = 35602;
} // namespace CollectionError

// An element of a keyed collection: Index (1-based), Key and Tag. Its owner redraws on
// changed(); late-bound writes call it, C++ code that writes the fields calls it when done.
class CollectionItem : public DispatchObject {
public:
    explicit CollectionItem(QString typeName, std::function<void()> changed = {});
    void changed() const
    {
        if (m_changed)
            m_changed();
    }
    QString typeName() const override { return m_typeName; }
    int32_t index() const { return m_index; }
    const QString &key() const { return m_key; }
    QString tag;

protected:
    // Properties of plain fields, late-bound.
    void textMember(DispId id, const QString &name, QString &field, std::function<void()> changed = {});
    void numberMember(DispId id, const QString &name, float &field, std::function<void()> changed = {});
    void boolMember(DispId id, const QString &name, bool &field, std::function<void()> changed = {});

private:
    template <class> friend class ItemCollection;
    QString m_typeName;
    std::function<void()> m_changed;
    int32_t m_index = 0;
    QString m_key;
};

// A keyed collection with 1-based indexes: Count, Item(index or key), Add(index, key, ...),
// Remove and Clear. A key must be unique (35602); an unknown key raises 35601, an index outside
// 1..Count 35600. `init` takes the arguments of Add after index and key.
template <class T>
class ItemCollection : public DispatchObject {
public:
    using Create = std::function<std::shared_ptr<T>(Args &rest)>;
    ItemCollection(QString typeName, Create create, std::function<void()> changed)
        : m_typeName(std::move(typeName)), m_create(std::move(create)), m_changed(std::move(changed))
    {
        addProperty(Mid::Count, "Count", [this](Args &) { return Variant(int16_t(count())); });
        addProperty(Mid::Value, "Item", [this](Args &a) {
            if (a.empty())
                raiseError(ErrNo::InvalidCall);
            return Variant(ObjectRef(itemRef(a[0])));
        });
        addMethod(Mid::Add, "Add", [this](Args &a) {
            auto arg = [&](size_t i) { return a.size() > i && !a[i].isMissing() && !a[i].isEmpty(); };
            Args rest(a.size() > 2 ? a.begin() + 2 : a.end(), a.end());
            return Variant(ObjectRef(add(arg(0) ? a[0].toInt32() : 0, arg(1) ? a[1].toString() : QString(), rest)));
        });
        addMethod(Mid::Remove, "Remove", [this](Args &a) {
            if (a.empty())
                raiseError(ErrNo::InvalidCall);
            remove(a[0]);
            return Variant();
        });
        addMethod(Mid::Clear, "Clear", [this](Args &) { clear(); return Variant(); });
    }
    QString typeName() const override { return m_typeName; }

    int count() const { return int(m_items.size()); }
    const std::vector<std::shared_ptr<T>> &items() const { return m_items; }
    T &operator[](int index) const { return *itemRef(Variant(int32_t(index))); }
    T *find(const QString &key) const
    {
        for (const auto &i : m_items)
            if (!key.isEmpty() && i->key().compare(key, Qt::CaseInsensitive) == 0)
                return i.get();
        return nullptr;
    }
    std::shared_ptr<T> itemRef(const Variant &indexOrKey) const
    {
        if (indexOrKey.isString()) {
            for (const auto &i : m_items)
                if (i->key().compare(indexOrKey.toString(), Qt::CaseInsensitive) == 0)
                    return i;
            raiseError(CollectionError::ElementNotFound, {}, QStringLiteral("Element not found"));
        }
        const int32_t n = indexOrKey.toInt32();
        if (n < 1 || n > count())
            raiseError(CollectionError::IndexOutOfBounds, {}, QStringLiteral("Index out of bounds"));
        return m_items[size_t(n - 1)];
    }
    // at: 1-based position, 0 appends.
    std::shared_ptr<T> add(int32_t at = 0, const QString &key = {}, Args rest = {})
    {
        if (at < 0 || at > count() + 1)
            raiseError(CollectionError::IndexOutOfBounds, {}, QStringLiteral("Index out of bounds"));
        if (find(key))
            raiseError(CollectionError::KeyNotUnique, {}, QStringLiteral("Key is not unique in collection"));
        auto item = m_create(rest);
        item->m_key = key;
        m_items.insert(at == 0 ? m_items.end() : m_items.begin() + (at - 1), item);
        renumber();
        return item;
    }
    void remove(const Variant &indexOrKey)
    {
        auto item = itemRef(indexOrKey);
        std::erase(m_items, item);
        renumber();
    }
    void clear()
    {
        m_items.clear();
        renumber();
    }

private:
    void renumber()
    {
        for (size_t i = 0; i < m_items.size(); ++i)
            m_items[i]->m_index = int32_t(i + 1);
        if (m_changed)
            m_changed();
    }
    QString m_typeName;
    Create m_create;
    std::function<void()> m_changed;
    std::vector<std::shared_ptr<T>> m_items;
};

// The optional argument i of an Add call, or a default.
inline Variant argOr(const Args &a, size_t i, const Variant &dflt = {})
{
    return a.size() > i && !a[i].isMissing() ? a[i] : dflt;
}

} // namespace qor::forms
