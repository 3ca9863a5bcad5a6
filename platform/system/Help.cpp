/*
 * Checks that a viewer and the help file exist, then hands the file's URL to the desktop opener;
 * htmlHelp turns the outcome into a number or a raised error.
 */
#include "system/Help.h"

#include "automation/VbError.h"
#include "system/DesktopOpener.h"
#include "system/Paths.h"

#include <QFileInfo>
#include <QUrl>

namespace qor::sys {

HelpOutcome showHelpFile(const QString &file)
{
    DesktopOpener &opener = desktopOpener();
    // Tested before the file, so that ViewerMissing wins when both are missing.
    if (!opener.isAvailable())
        return HelpOutcome::ViewerMissing;
    if (!fileExists(file))
        return HelpOutcome::FileMissing;
    // Made absolute for a complete file URL, and encoded: a space becomes "%20".
    const QString url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString(QUrl::FullyEncoded);
    return opener.open(url) ? HelpOutcome::Shown : HelpOutcome::Failed;
}

int32_t htmlHelp(const QString &file)
{
    switch (showHelpFile(file)) {
    case HelpOutcome::Shown: return 1;
    case HelpOutcome::ViewerMissing:
        raiseError(ErrNo::FileNotFound, QStringLiteral("Help"),
                   QStringLiteral("File not found: the help viewer (the desktop's opener xdg-open) is not installed"));
    case HelpOutcome::FileMissing:
    case HelpOutcome::Failed: break;
    }
    return 0;
}

} // namespace qor::sys
