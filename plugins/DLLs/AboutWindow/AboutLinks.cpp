#include "AboutLinks.h"

#include "automation/ErrorFrame.h"
#include "forms/Forms.h"
#include "system/ShellOpen.h"

#include <QRegularExpression>

namespace jorvex {

namespace {
constexpr int16_t kBusyPointer = 11;
constexpr int16_t kDefaultPointer = 0;

// Whether an address names its scheme ("https:", "mailto:", "file:"), as opposed to a bare host
// name, which may carry a port ("www.example.com:8080/start").
bool hasScheme(const QString &address)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    static const QRegularExpression hostAndPort(QStringLiteral("^[^:/]+:[0-9]+(/|$)"));
    return scheme.match(address).hasMatch() && !hostAndPort.match(address).hasMatch();
}
} // namespace

QString linkTarget(int16_t index, const QString &caption)
{
    if (index == 0)
        return QStringLiteral("mailto:") + caption;
    // A web address is often written without its scheme, as a bare host name; the browser opens it
    // as "http:". What names a scheme of its own goes on unchanged, for the shell to judge.
    if (caption.isEmpty() || hasScheme(caption))
        return caption;
    return QStringLiteral("http://") + caption;
}

void openLink(int16_t index, const QString &caption)
{
    // Each step runs whatever the one before it did; the shell's answer is not looked at.
    qor::ignoring([&](auto &f) {
        f.step([] { qor::forms::Screen::setMousePointer(kBusyPointer); });
        f.step([&] { qor::sys::shellOpen(linkTarget(index, caption)); });
        f.step([] { qor::forms::Screen::setMousePointer(kDefaultPointer); });
    });
}

} // namespace jorvex
