#pragma once
#include "forms/RemoteForms.h"

#include <QDBusConnection>
#include <QVariant>

namespace qor::forms {

// The caller's side of the remote way into a program's forms (RemoteForms.h): the program is
// reached by its bus name. Every call waits for its answer while the caller's own events run (so
// a process may drive its own forms through a second connection); a failed call raises the
// run-time error the program reported, or the transport's error.
class RemoteFormsClient {
public:
    explicit RemoteFormsClient(QString busName, QDBusConnection bus = QDBusConnection::sessionBus(), int timeoutMs = 60000);

    QList<RemoteFormState> forms();
    // Whether the form is loaded and shown.
    bool shown(const QString &form);
    QVariant get(const QString &form, const QString &control, int16_t index, const QString &property);
    QString text(const QString &form, const QString &control, int16_t index)
    {
        return get(form, control, index, QStringLiteral("Text")).toString();
    }
    void setText(const QString &form, const QString &control, int16_t index, const QString &text);
    void setValue(const QString &form, const QString &control, int16_t index, const QVariant &value);
    void click(const QString &form, const QString &control, int16_t index = -1, const QString &item = {});
    bool unload(const QString &form);

private:
    QDBusMessage call(const QString &member, const QVariantList &args);
    QString m_busName;
    QDBusConnection m_bus;
    int m_timeoutMs;
};

} // namespace qor::forms
