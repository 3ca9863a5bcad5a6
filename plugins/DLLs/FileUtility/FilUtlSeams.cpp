/*
 * Shows the folder dialog, or calls the function that setFolderBrowser has put in its place.
 * browseForFolder looks into the one shared slot at each call, so a change takes effect from the
 * next call on.
 */
#include "FilUtlSeams.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace qor::filutl {

namespace {
std::optional<FolderChoice> realDialog(const QString &title, int32_t)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return std::nullopt; // no windows in this process: nobody can choose
    QString folder = QFileDialog::getExistingDirectory(nullptr, title);
    if (folder.isEmpty())
        return std::nullopt;
    // The root "/" has an empty file name, so the whole path is displayed instead.
    QString name = QFileInfo(folder).fileName();
    return FolderChoice{name.isEmpty() ? folder : name, QDir::cleanPath(folder)};
}

FolderBrowser &browserSlot()
{
    // Built on the first call, so the slot is ready even for callers that run during static
    // initialisation.
    static FolderBrowser browser;
    return browser;
}
} // namespace

void setFolderBrowser(FolderBrowser browser) { browserSlot() = std::move(browser); }

std::optional<FolderChoice> browseForFolder(const QString &title, int32_t flags)
{
    return browserSlot() ? browserSlot()(title, flags) : realDialog(title, flags);
}

} // namespace qor::filutl
