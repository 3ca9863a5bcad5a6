#pragma once
#include "forms/RemoteForms.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariant>
#include <functional>
#include <optional>

namespace qor::forms {

// The caller's side of the remote way into a program's forms (RemoteForms.h): the program is
// reached by its bus name. Every call waits for its answer while the caller's own events run (so
// a process may drive its own forms through a second connection); a failed call raises the
// run-time error the program reported, or the transport's error. A program that gives no answer in
// time is taken to have stopped answering: every later call fails at once with the same error, so
// that a hung program costs its caller one timeout rather than one per call.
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

    // Called once, when the first call goes unanswered (to find out what the program is doing).
    void setOnNoAnswer(std::function<void(const QString &busName)> onNoAnswer) { m_onNoAnswer = std::move(onNoAnswer); }

private:
    QDBusMessage call(const QString &member, const QVariantList &args);
    QString m_busName;
    QDBusConnection m_bus;
    int m_timeoutMs;
    std::function<void(const QString &)> m_onNoAnswer;
    std::optional<QDBusMessage> m_noAnswer;
};

} // namespace qor::forms
