#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// Replacing a file's whole content so that a crash leaves either the old or the new content, never
// a mixture: the bytes go to a temporary file in the same folder, are flushed to the disc, the
// temporary file is renamed over the target, and the folder itself is flushed so that the rename
// survives a power cut. A failure raises a file run-time error (see FileErrors.h) and leaves the
// old file as it was.
namespace qor::sys {

// Writes `data` as the new content of `path`. The folder must exist. An existing file keeps its
// permission bits.
void writeFileAtomically(const QString &path, const QByteArray &data);

// Test seam: replaces the rename step (arguments as for rename(2), result 0 or -1 with errno set),
// so that a test can stop a write between the temporary file and the rename. An empty function
// restores the real rename.
using RenameFunction = std::function<int(const char *from, const char *to)>;
void setRenameFunctionForTests(RenameFunction f);

} // namespace qor::sys
