#pragma once
#include "automation/Variant.h"

#include <QRegularExpression>
#include <QStringList>
#include <map>
#include <type_traits>

// What the recording stand-ins of the library windows share: every set and every other call is
// noted in order ("Name=value", objects as "<object>"), and a get gives back what was set last (the
// type's default before any set).
class RecordedProperties {
public:
    QStringList calls;
    QStringList setsOf(const QString &member) const { return calls.filter(QRegularExpression("^" + member + "=")); }

protected:
    void record(const QString &name, const qor::Variant &v)
    {
        m_values[name] = v;
        calls << name + "=" + (v.isObject() ? QStringLiteral("<object>") : v.toString());
    }
    template <class T>
    T recorded(const QString &name) const
    {
        const auto it = m_values.find(name);
        if (it == m_values.end() || it->second.isEmpty())
            return T{};
        const qor::Variant &v = it->second;
        if constexpr (std::is_same_v<T, QString>)
            return v.toString();
        else if constexpr (std::is_same_v<T, qor::VbBool>)
            return v.toBool();
        else if constexpr (std::is_same_v<T, float>)
            return v.toSingle();
        else if constexpr (std::is_same_v<T, int16_t>)
            return v.toInt16();
        else if constexpr (std::is_same_v<T, int32_t>)
            return v.toInt32();
        else
            return v.isObject() ? v.toObject() : T{};
    }

private:
    std::map<QString, qor::Variant> m_values;
};

// A recorded property of a window's interface: its get and its let (by value) or set (by reference).
#define QOR_RECORDED_VALUE(Type, Name)                                                                                 \
    Type Name() override { return recorded<Type>(QStringLiteral(#Name)); }                                            \
    void Name(Type Value) override { record(QStringLiteral(#Name), qor::Variant(Value)); }
#define QOR_RECORDED_REF(Type, Name)                                                                                   \
    Type Name() override { return recorded<Type>(QStringLiteral(#Name)); }                                             \
    void Name(const Type &Value) override { record(QStringLiteral(#Name), qor::Variant(Value)); }
