/*
 * Carries run-time errors across the bus and back. The sending side packs number, source and
 * description into a D-Bus error name and message; the receiving side unpacks them, or maps a
 * foreign D-Bus error to a number by table. The message format is written in one function and
 * parsed in another, so both must change together.
 */
#include "outproc/DBusErrors.h"


namespace qor::outproc {

QString errorName(int32_t number)
{
    // The unsigned cast shows a negative number as its two's complement: 5 ends in E00000005,
    // -2147201502 in E80044E22.
    return QLatin1String(ErrorNamePrefix)
        + QStringLiteral("%1").arg(uint32_t(number), 8, 16, QLatin1Char('0')).toUpper();
}

QString errorMessage(const VbError &e)
{
    QString source = e.source();
    source.replace(u'"', QLatin1String("\"\""));
    // Source and description go in through one arg() call, so a "%4" inside the source is not
    // taken for a placeholder.
    return QStringLiteral("Error %1 (0x%2) from \"%3\": %4")
        .arg(e.number())
        .arg(QStringLiteral("%1").arg(uint32_t(e.number()), 8, 16, QLatin1Char('0')).toUpper())
        .arg(source, e.description());
}

QDBusMessage errorReply(const QDBusMessage &call, const VbError &e)
{
    return call.createErrorReply(errorName(e.number()), errorMessage(e));
}

namespace {
// Source and description from a message written by errorMessage(); false when it is not one.
bool parseMessage(const QString &message, QString &source, QString &description)
{
    // Just the number precedes this text, so the first match is the real start even if the
    // description repeats it.
    const qsizetype from = message.indexOf(QLatin1String(") from \""));
    if (!message.startsWith(QLatin1String("Error ")) || from < 0)
        return false;
    QString s;
    // The 8 skips the marker up to and including its opening quote. From there a""b": text yields
    // the source a"b and the description text.
    for (qsizetype i = from + 8; i < message.size(); ++i) {
        if (message[i] != u'"') {
            s += message[i];
            continue;
        }
        if (i + 1 < message.size() && message[i + 1] == u'"') {
            s += u'"';
            ++i;
            continue;
        }
        // An undoubled quote must close the source and be followed by colon and blank; otherwise
        // the outputs stay untouched.
        if (message.mid(i + 1, 2) != QLatin1String(": "))
            return false;
        source = s;
        description = message.mid(i + 3);
        return true;
    }
    return false;
}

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
    // A row ending in '.' matches as a prefix, the others exactly. A name without a row, such as
    // NoReply, becomes RemoteCallFailed.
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
    if (name.startsWith(QLatin1String(ErrorNamePrefix))) {
        bool ok = false;
        const uint32_t n = name.mid(int(qstrlen(ErrorNamePrefix))).toUInt(&ok, 16);
        QString src, description;
        if (ok && parseMessage(reply.errorMessage(), src, description))
            return VbError(int32_t(n), src, description);
        // The number survives although the message has another form; the whole message then serves
        // as description, with the caller's source.
        if (ok)
            return VbError(int32_t(n), source, reply.errorMessage());
    }
    return VbError(numberForForeignError(name), source,
                   QStringLiteral("%1: %2").arg(name, reply.errorMessage()));
}

} // namespace qor::outproc
