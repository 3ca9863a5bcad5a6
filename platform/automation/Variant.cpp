#include "automation/Variant.h"
#include "automation/Dispatch.h"
#include "runtime/Numbers.h"

namespace qor {

Variant &VariantArray::at(int32_t index)
{
    // With lowerBound 1 and three items the valid indexes are 1 to 3. An empty array has an
    // upperBound() one below its lowerBound, so every index raises 9.
    if (index < lowerBound || index > upperBound())
        raiseError(ErrNo::SubscriptOutOfRange);
    return items[size_t(index - lowerBound)];
}

const Variant &VariantArray::at(int32_t index) const
{
    // Casting const away holds only while the other overload does nothing but check and return a
    // reference; it must not start to modify the array.
    return const_cast<VariantArray *>(this)->at(index);
}

bool VariantArray::operator==(const VariantArray &o) const
{
    // Equal elements under different lower bounds make unequal arrays. Nested arrays are compared
    // recursively through Variant's own operator.
    return lowerBound == o.lowerBound && items == o.items;
}

Variant Variant::array(std::vector<Variant> items, int32_t lowerBound)
{
    return Variant(VariantArray{lowerBound, std::move(items)});
}

bool Variant::isNumeric() const
{
    switch (type()) {
    case Type::Integer: case Type::Long: case Type::Single: case Type::Double: case Type::Boolean:
        return true;
    default:
        return false;
    }
}

QString Variant::typeName() const
{
    switch (type()) {
    case Type::Empty: return QStringLiteral("Empty");
    case Type::Null: return QStringLiteral("Null");
    case Type::Missing: return QStringLiteral("Error");
    case Type::Integer: return QStringLiteral("Integer");
    case Type::Long: return QStringLiteral("Long");
    case Type::Single: return QStringLiteral("Single");
    case Type::Double: return QStringLiteral("Double");
    case Type::String: return QStringLiteral("String");
    case Type::Boolean: return QStringLiteral("Boolean");
    case Type::Object: {
        const ObjectRef &o = std::get<ObjectRef>(m_value);
        // Nothing is a null pointer of type Object, so it has to be tested before the object is
        // asked for its name.
        return o ? o->typeName() : QStringLiteral("Nothing");
    }
    case Type::Array: return QStringLiteral("Variant()");
    }
    return {};
}

double Variant::toDouble() const
{
    switch (type()) {
    case Type::Empty: return 0.0;
    // No break is needed, since raiseError() never returns.
    case Type::Null: raiseError(ErrNo::InvalidUseOfNull);
    case Type::Integer: return std::get<int16_t>(m_value);
    case Type::Long: return std::get<int32_t>(m_value);
    case Type::Single: return std::get<float>(m_value);
    case Type::Double: return std::get<double>(m_value);
    // The raw 16-bit value is used, so True becomes -1 and not 1.
    case Type::Boolean: return std::get<VbBool>(m_value).value;
    case Type::String: return rt::localeNumber(std::get<QString>(m_value));
    default: raiseError(ErrNo::TypeMismatch);
    }
}

int16_t Variant::toInt16() const
{
    if (type() == Type::Integer)
        return std::get<int16_t>(m_value);
    return rt::toInt16(toDouble());
}

int32_t Variant::toInt32() const
{
    if (type() == Type::Long)
        return std::get<int32_t>(m_value);
    return rt::toInt32(toDouble());
}

float Variant::toSingle() const
{
    if (type() == Type::Single)
        return std::get<float>(m_value);
    return rt::toSingle(toDouble());
}

QString Variant::toString() const
{
    switch (type()) {
    case Type::Empty: return {};
    case Type::Null: raiseError(ErrNo::InvalidUseOfNull);
    case Type::Integer: return QString::number(std::get<int16_t>(m_value));
    case Type::Long: return QString::number(std::get<int32_t>(m_value));
    case Type::Single: return rt::formatGeneral(std::get<float>(m_value), 7);
    case Type::Double: return rt::formatGeneral(std::get<double>(m_value), 15);
    case Type::Boolean: return std::get<VbBool>(m_value).isTrue() ? QStringLiteral("True") : QStringLiteral("False");
    case Type::String: return std::get<QString>(m_value);
    default: raiseError(ErrNo::TypeMismatch);
    }
}

VbBool Variant::toBool() const
{
    switch (type()) {
    // Hands back the raw value unchanged; a Boolean holding 1 stays 1, whereas the other branches
    // yield only -1 or 0.
    case Type::Boolean: return std::get<VbBool>(m_value);
    case Type::String: {
        const QString &s = std::get<QString>(m_value);
        QString t = s.trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return VbTrue;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return VbFalse;
        return VbBool::fromBool(rt::localeNumber(s) != 0.0);
    }
    default: return VbBool::fromBool(toDouble() != 0.0);
    }
}

ObjectRef Variant::toObject() const
{
    // Nothing passes this test, so callers must still check the result for null. Empty does not
    // pass and raises 424.
    if (type() != Type::Object)
        raiseError(ErrNo::ObjectRequired);
    return std::get<ObjectRef>(m_value);
}

const VariantArray &Variant::toArray() const
{
    if (type() != Type::Array)
        raiseError(ErrNo::TypeMismatch);
    return std::get<VariantArray>(m_value);
}

// The reference points into this variant and dies as soon as another value is assigned to it.
VariantArray &Variant::arrayRef()
{
    if (type() != Type::Array)
        raiseError(ErrNo::TypeMismatch);
    return std::get<VariantArray>(m_value);
}

bool Variant::operator==(const Variant &o) const
{
    // std::variant compares the held type first: Integer 1 and Long 1 are unequal. Objects are
    // equal only when they are the same instance, and two Nulls are equal.
    return m_value == o.m_value;
}

} // namespace qor
