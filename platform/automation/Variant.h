#pragma once
#include "automation/VbBool.h"
#include "automation/VbError.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace qor {

class Dispatch;
using ObjectRef = std::shared_ptr<Dispatch>; // Nothing = nullptr

class Variant;

// An array of variants with its own lower bound; elements are kept in storage order.
struct VariantArray {
    int32_t lowerBound = 0;
    std::vector<Variant> items;

    int32_t upperBound() const; // defined below Variant, which must be complete for items.size()
    // Element by index; an index outside the bounds raises 9.
    Variant &at(int32_t index);
    const Variant &at(int32_t index) const;
    bool operator==(const VariantArray &) const;
};

// The automation Variant: Empty, Null, Missing (an omitted optional argument), 16- and 32-bit
// integers, Single, Double, String, Boolean, object reference and array of variants, with the
// platform's conversion rules (half to even into integers, 6 on overflow, 13 on type mismatch,
// 94 on Null).
class Variant {
public:
    enum class Type { Empty, Null, Missing, Integer, Long, Single, Double, String, Boolean, Object, Array };

    struct NullTag {};
    struct MissingTag {};

    Variant() = default;
    Variant(NullTag) : m_value(NullTag{}) {}
    Variant(MissingTag) : m_value(MissingTag{}) {}
    Variant(int16_t v) : m_value(v) {}
    Variant(int32_t v) : m_value(v) {}
    Variant(float v) : m_value(v) {}
    Variant(double v) : m_value(v) {}
    Variant(const QString &v) : m_value(v) {}
    Variant(const char *v) : m_value(QString::fromUtf8(v)) {}
    Variant(VbBool v) : m_value(v) {}
    Variant(bool v) : m_value(VbBool::fromBool(v)) {}
    Variant(ObjectRef v) : m_value(std::move(v)) {}
    Variant(std::nullptr_t) : m_value(ObjectRef()) {}
    Variant(VariantArray v) : m_value(std::move(v)) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Dispatch, T>>>
    Variant(std::shared_ptr<T> v) : m_value(ObjectRef(std::move(v))) {}

    static Variant null() { return Variant(NullTag{}); }
    static Variant missing() { return Variant(MissingTag{}); }
    // A zero-based array from a list of elements.
    static Variant array(std::vector<Variant> items, int32_t lowerBound = 0);

    Type type() const { return Type(m_value.index()); }
    bool isEmpty() const { return type() == Type::Empty; }
    bool isNull() const { return type() == Type::Null; }
    bool isMissing() const { return type() == Type::Missing; }
    bool isObject() const { return type() == Type::Object; }
    bool isArray() const { return type() == Type::Array; }
    bool isString() const { return type() == Type::String; }
    bool isNumeric() const; // integers, Single, Double, Boolean

    // The platform's TypeName of the held value ("Empty", "Integer", "String", ...).
    QString typeName() const;

    int16_t toInt16() const;   // CInt
    int32_t toInt32() const;   // CLng
    float toSingle() const;    // CSng
    double toDouble() const;   // CDbl
    QString toString() const;  // CStr
    VbBool toBool() const;     // CBool
    ObjectRef toObject() const; // an object reference (Nothing allowed); 424 for anything else
    const VariantArray &toArray() const; // 13 when not an array
    VariantArray &arrayRef();

    bool operator==(const Variant &) const;

private:
    using Storage = std::variant<std::monostate, NullTag, MissingTag, int16_t, int32_t, float, double,
                                 QString, VbBool, ObjectRef, VariantArray>;
    friend bool operator==(NullTag, NullTag) { return true; }
    friend bool operator==(MissingTag, MissingTag) { return true; }
    Storage m_value;
};

inline int32_t VariantArray::upperBound() const
{
    return lowerBound + int32_t(items.size()) - 1;
}

} // namespace qor
