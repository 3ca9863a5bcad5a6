#pragma once
#include <QString>

// Files and folders as the libraries ask about them. Paths are Linux paths with "/".
namespace qor::sys {

// The folder of the running program (where its executable lies), without a trailing "/".
QString programFolder();

// True when `name` names an existing file that is not a folder.
bool fileExists(const QString &name);

// The full form of `name`: made absolute against the current folder, "." and ".." parts resolved
// by their text (links are not followed), a trailing "/" kept. `extensionDot` receives the
// 1-based position in the result of the dot that starts the extension of the last part (its last
// dot, when that is not the part's first character: ".profile" has none), or 0. "" gives "".
QString fullPath(const QString &name, int *extensionDot = nullptr);

// True when a file or a folder of that name exists; "*" and "?" in the last part match any file
// or folder of the folder they stand in. Never raises; a bad path is false.
bool pathExists(const QString &path);

// True when `path` can be opened for reading as a file (a folder or "" cannot).
bool canOpenForReading(const QString &path);

} // namespace qor::sys
