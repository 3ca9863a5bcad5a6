#include "outproc/DBusErrors.h"

#include <QVariant>

namespace qor::outproc {

QString errorName(int32_t number)
{
    return QLatin1String(ErrorNamePrefix)
        + QStringLiteral("%1").arg(uint32_t(number), 8, 16, QLatin1Char('0')).toUpper();
}

QString errorMessage(const VbError &e)
{
    return QStringLiteral("Error %1 (0x%2) from %3: %4")
        .arg(e.number())
        .arg(QStringLiteral("%1").arg(uint32_t(e.number()), 8, 16, QLatin1Char('0')).toUpper())
        .arg(e.source().isEmpty() ? QStringLiteral("(no source)") : e.source())
        .arg(e.description());
}

QDBusMessage errorReply(const QDBusMessage &call, const VbError &e)
{
    QDBusMessage reply = call.createErrorReply(errorName(e.number()), errorMessage(e));
    reply.setArguments({errorMessage(e), QVariant::fromValue<int>(e.number()), e.source(), e.description()});
    return reply;
}

namespace {
int32_t numberForForeignError(const QString &name)
{
    static const struct {
        const char *name;
        int32_t number;
    } table[] = {
        {"org.freedesktop.DBus.Error.UnknownMethod", ErrNo::NotSupported},
        {"org.freedesktop.DBus.Error.UnknownProperty", ErrNo::NotSupported},
        {"org.freedesktop.DBus.Error.UnknownInterface", ErrNo::NotSupported},
        {"org.freedesktop.DBus.Error.PropertyReadOnly", ErrNo::ReadOnlyProperty},
        {"org.freedesktop.DBus.Error.InvalidArgs", TransportErr::WrongArgumentCount},
        {"org.freedesktop.DBus.Error.UnknownObject", TransportErr::ObjectDisconnected},
        {"org.freedesktop.DBus.Error.ServiceUnknown", ErrNo::CantCreateObject},
        {"org.freedesktop.DBus.Error.NameHasNoOwner", ErrNo::CantCreateObject},
        {"org.freedesktop.DBus.Error.Spawn.", ErrNo::CantCreateObject}, // a prefix: every spawn failure
    };
    for (const auto &row : table) {
        const QLatin1String n(row.name);
        if (n.endsWith(u'.') ? name.startsWith(n) : name == n)
            return row.number;
    }
    return TransportErr::RemoteCallFailed;
}
} // namespace

VbError errorFromReply(const QDBusMessage &reply, const QString &source)
{
    const QString name = reply.errorName();
    const QVariantList args = reply.arguments();
    if (name.startsWith(QLatin1String(ErrorNamePrefix))) {
        if (args.size() >= 4)
            return VbError(args[1].toInt(), args[2].toString(), args[3].toString());
        bool ok = false;
        const uint32_t n = name.mid(int(qstrlen(ErrorNamePrefix))).toUInt(&ok, 16);
        if (ok)
            return VbError(int32_t(n), source, reply.errorMessage());
    }
    return VbError(numberForForeignError(name), source,
                   QStringLiteral("%1: %2").arg(name, reply.errorMessage()));
}

} // namespace qor::outproc
