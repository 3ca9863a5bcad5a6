/*
 * Passes a link to the desktop's opener only after checking its characters, scheme and host, so a
 * refused target never reaches the opener.
 */
#include "system/ShellOpen.h"

#include "system/DesktopOpener.h"

#include <QUrl>

namespace qor::sys {

bool isAllowedShellTarget(const QString &target)
{
    for (QChar c : target)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    if (target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return true; // an empty address opens an empty mail
    if (!target.startsWith(QLatin1String("http:"), Qt::CaseInsensitive)
        && !target.startsWith(QLatin1String("https:"), Qt::CaseInsensitive))
        return false;
    // The host test turns away text such as "http:", which has an accepted scheme but names no
    // server.
    const QUrl url(target);
    return url.isValid() && !url.host().isEmpty();
}

ShellOpenResult shellOpen(const QString &target)
{
    if (!isAllowedShellTarget(target))
        return ShellOpenResult::Refused;
    return desktopOpener().open(target) ? ShellOpenResult::Opened : ShellOpenResult::Failed;
}

} // namespace qor::sys
