/*
 * Calls the forms of another program over D-Bus. The public methods pack their arguments, go
 * through call() and unpack the first value of the reply. call() sends the message, waits, and
 * throws on an error reply. It also remembers a missing answer, which from then on ends later
 * calls before anything is sent.
 */
#include "forms/RemoteFormsClient.h"

#include "outproc/CallWithEvents.h"
#include "outproc/DBusErrors.h"

#include <QDBusMessage>
#include <QDBusVariant>

namespace qor::forms {

RemoteFormsClient::RemoteFormsClient(QString busName, QDBusConnection bus, int timeoutMs)
    : m_busName(std::move(busName)), m_bus(std::move(bus)), m_timeoutMs(timeoutMs)
{
    registerRemoteFormTypes();
}

QDBusMessage RemoteFormsClient::call(const QString &member, const QVariantList &args)
{
    if (m_noAnswer)
        throw outproc::errorFromReply(*m_noAnswer, m_busName);
    QDBusMessage m = QDBusMessage::createMethodCall(m_busName, QLatin1String(RemoteFormsPath), QLatin1String(RemoteFormsInterface), member);
    m.setArguments(args);
    const QDBusMessage r = outproc::callWithEvents(m_bus, m, m_timeoutMs);
    if (r.type() == QDBusMessage::ErrorMessage) {
        // Only silence marks the program as hung. Another error, such as an unknown control, is an
        // answer, and the client stays usable after it.
        if (r.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")
            || r.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout")) {
            // Stored before the callback runs, so a call the callback makes through this client
            // fails at once instead of waiting again.
            m_noAnswer = r;
            if (m_onNoAnswer)
                m_onNoAnswer(m_busName);
        }
        throw outproc::errorFromReply(r, m_busName);
    }
    return r;
}

QList<RemoteFormState> RemoteFormsClient::forms()
{
    return qdbus_cast<QList<RemoteFormState>>(call(QStringLiteral("Forms"), {}).arguments().value(0));
}

bool RemoteFormsClient::shown(const QString &form)
{
    for (const RemoteFormState &f : forms())
        if (f.name == form && f.visible)
            return true;
    return false;
}

QVariant RemoteFormsClient::get(const QString &form, const QString &control, int16_t index, const QString &property)
{
    // The index must stay a 16-bit value: a plain int would travel as "i" and fail the node's
    // check for "ssns".
    const QVariant v = call(QStringLiteral("Get"), {form, control, QVariant::fromValue(index), property}).arguments().value(0);
    return v.canConvert<QDBusVariant>() ? v.value<QDBusVariant>().variant() : v;
}

void RemoteFormsClient::setText(const QString &form, const QString &control, int16_t index, const QString &text)
{
    call(QStringLiteral("SetText"), {form, control, QVariant::fromValue(index), text});
}

void RemoteFormsClient::setValue(const QString &form, const QString &control, int16_t index, const QVariant &value)
{
    // The wrapper sends the value as "v". A bare string would make the signature "ssns", where the
    // node demands "ssnv".
    call(QStringLiteral("SetValue"), {form, control, QVariant::fromValue(index), QVariant::fromValue(QDBusVariant(value))});
}

void RemoteFormsClient::click(const QString &form, const QString &control, int16_t index, const QString &item)
{
    call(QStringLiteral("Click"), {form, control, QVariant::fromValue(index), item});
}

bool RemoteFormsClient::unload(const QString &form)
{
    return call(QStringLiteral("Unload"), {form}).arguments().value(0).toBool();
}

} // namespace qor::forms
