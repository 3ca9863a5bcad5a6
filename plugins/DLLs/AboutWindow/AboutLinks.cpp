#include "AboutLinks.h"

#include "automation/ErrorFrame.h"
#include "forms/Forms.h"
#include "system/ShellOpen.h"

namespace jorvex {

namespace {
constexpr int16_t kBusyPointer = 11;
constexpr int16_t kDefaultPointer = 0;
} // namespace

QString linkTarget(int16_t index, const QString &caption)
{
    return index == 0 ? QStringLiteral("mailto:") + caption : caption;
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
