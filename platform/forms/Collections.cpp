/*
 * Gives the elements of keyed collections their late-bound properties. Each helper binds a
 * property straight to a field of the item, so that late-bound code and C++ code see the same
 * value.
 */
#include "forms/Collections.h"

namespace qor::forms {

CollectionItem::CollectionItem(QString typeName, std::function<void()> changed)
    : m_typeName(std::move(typeName)), m_changed(std::move(changed))
{
    addProperty(Mid::Index, "Index", [this](Args &) { return Variant(int16_t(m_index)); });
    addProperty(Mid::Key, "Key", [this](Args &) { return Variant(m_key); },
                [this](Args &, const Variant &v) { m_key = v.toString(); });
    addProperty(Mid::Tag, "Tag", [this](Args &) { return Variant(tag); }, [this](Args &, const Variant &v) { tag = v.toString(); });
}

// The callbacks keep a reference to the field, not a copy, so the field must live as long as the
// item, as a member of it does.
void CollectionItem::textMember(DispId id, const QString &name, QString &field, std::function<void()> changed)
{
    addProperty(id, name, [&field](Args &) { return Variant(field); }, [&field, changed](Args &, const Variant &v) {
        field = v.toString();
        if (changed)
            changed();
    });
}

void CollectionItem::numberMember(DispId id, const QString &name, float &field, std::function<void()> changed)
{
    addProperty(id, name, [&field](Args &) { return Variant(field); }, [&field, changed](Args &, const Variant &v) {
        // The value is checked before it is stored: -1 raises the error, leaves the field as it
        // was and calls nothing.
        const float f = v.toSingle();
        if (f < 0)
            raiseError(ErrNo::InvalidPropertyValue);
        field = f;
        if (changed)
            changed();
    });
}

void CollectionItem::boolMember(DispId id, const QString &name, bool &field, std::function<void()> changed)
{
    addProperty(id, name, [&field](Args &) { return Variant(field); }, [&field, changed](Args &, const Variant &v) {
        field = bool(v.toBool());
        if (changed)
            changed();
    });
}

} // namespace qor::forms
