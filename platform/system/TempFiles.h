#pragma once
#include <QString>

// Temporary files: the system's folder for them and new files with unique names.
namespace qor::sys {

// The system's folder for temporary files ($TMPDIR, else /tmp), ending in "/"; "./" (the current
// folder) when that folder does not exist.
QString tempFolder();

// Creates a new, empty file in `folder` whose name is the first three characters of `prefix`,
// eight hexadecimal digits and ".tmp" ("Res1a2b3c4d.tmp"). The file is created exclusively, so two
// callers never get the same file, and only its owner may read it. Returns its path, or "" when
// it cannot be created (the reason in `*error`; a prefix holding "/" is refused). The caller
// deletes the file.
QString createTempFile(const QString &folder, const QString &prefix, QString *error = nullptr);

} // namespace qor::sys
