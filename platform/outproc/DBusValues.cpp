/*
 * Converts values between D-Bus and automation in both directions, without state. Where the
 * member's type is known, the value is coerced to it before sending; otherwise the Variant's own
 * type picks the D-Bus type. Types without a counterpart raise a type mismatch.
 */
#include "outproc/DBusValues.h"

#include <QDBusArgument>
#include <QDBusVariant>
#include <limits>

namespace qor::outproc {

Variant fromDBus(const QVariant &value)
{
    // The recursion unwraps variants nested to any depth.
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return fromDBus(value.value<QDBusVariant>().variant());
    switch (value.metaType().id()) {
    case QMetaType::Bool: return Variant(value.toBool());
    case QMetaType::UChar: return Variant(int16_t(value.toUInt()));
    case QMetaType::Short: return Variant(int16_t(value.toInt()));
    // Unsigned types move to the next wider signed one: 65535 would not fit an Integer, so it
    // becomes a Long.
    case QMetaType::UShort: return Variant(int32_t(value.toUInt()));
    case QMetaType::Int: return Variant(int32_t(value.toInt()));
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        // Values in the Long range become Long whatever their width on the bus; 3000000000 becomes
        // a Double. Beyond 2^53 a Double no longer holds every whole number exactly.
        const double d = value.toDouble();
        if (d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max())
            return Variant(int32_t(value.toLongLong()));
        return Variant(d);
    }
    case QMetaType::Double: return Variant(value.toDouble());
    case QMetaType::QString: return Variant(value.toString());
    default: raiseError(ErrNo::TypeMismatch);
    }
}

Variant coerce(const Variant &value, ValueType type)
{
    switch (type) {
    case ValueType::Long: return Variant(value.toInt32());
    case ValueType::Integer: return Variant(value.toInt16());
    case ValueType::String: return Variant(value.toString());
    case ValueType::Boolean: return Variant(value.toBool());
    }
    raiseError(ErrNo::TypeMismatch);
}

QVariant toDBus(const Variant &value, ValueType type)
{
    switch (type) {
    case ValueType::Long: return QVariant::fromValue<int>(value.toInt32());
    case ValueType::Integer: return QVariant::fromValue<short>(value.toInt16());
    case ValueType::String: return QVariant::fromValue(value.toString());
    // Sent as a number under "n", unlike toDBusNatural(), which sends a D-Bus Boolean. fromDBus()
    // therefore reads this one back as an Integer.
    case ValueType::Boolean: return QVariant::fromValue<short>(value.toBool().value);
    }
    raiseError(ErrNo::TypeMismatch);
}

QVariant toDBusNatural(const Variant &value)
{
    switch (value.type()) {
    case Variant::Type::Integer: return toDBus(value, ValueType::Integer);
    case Variant::Type::Long: return toDBus(value, ValueType::Long);
    case Variant::Type::Boolean: return QVariant::fromValue<bool>(value.toBool().isTrue());
    // D-Bus has no single-precision type, so a Single widens to a double.
    case Variant::Type::Single:
    case Variant::Type::Double: return QVariant::fromValue<double>(value.toDouble());
    // D-Bus has no null, so Empty travels as a string.
    case Variant::Type::Empty:
    case Variant::Type::String: return QVariant::fromValue(value.toString());
    default: raiseError(ErrNo::TypeMismatch);
    }
}

} // namespace qor::outproc
