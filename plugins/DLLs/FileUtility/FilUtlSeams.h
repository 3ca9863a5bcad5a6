#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// The folder dialog of the file helpers, replaceable by tests.
namespace qor::filutl {

struct FolderChoice {
    QString displayName; // what the dialog shows for the folder
    QString path;        // its path, "" for an item that is no folder of the file system
};

// Shows the folder dialog; nullopt when the user cancels.
using FolderBrowser = std::function<std::optional<FolderChoice>(const QString &title, int32_t flags)>;
void setFolderBrowser(FolderBrowser browser); // an empty function restores the real dialog
std::optional<FolderChoice> browseForFolder(const QString &title, int32_t flags);

} // namespace qor::filutl
