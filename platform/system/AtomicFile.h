#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// Replacing a file's whole content so that a crash leaves either the old or the new content, never
// a mixture: the bytes go to a temporary file ".<name>.<8 hex digits>.tmp" in the same folder, are
// flushed to the disc, the temporary file is renamed over the target, and the folder itself is
// flushed so that the rename survives a power cut. A failure raises a file run-time error (see
// FileErrors.h) and leaves the old file as it was.
//
// The writer holds a lock on its temporary file until the rename. A process killed during a save
// leaves its temporary file behind unlocked (the kernel drops the lock); the next save of the same
// target removes such files, never one a live writer still holds.
namespace qor::sys {

// Writes `data` as the new content of `path`. The folder must exist. An existing file keeps its
// permission bits. A symbolic link is written through: the file it points to gets the content and
// the link stays.
void writeFileAtomically(const QString &path, const QByteArray &data);

// The file a write to `path` replaces: the final target of a symbolic link that points to an
// existing file, else `path` itself.
QString writeTargetOf(const QString &path);

// Test seam: replaces the rename step (arguments as for rename(2), result 0 or -1 with errno set),
// so that a test can stop a write between the temporary file and the rename. An empty function
// restores the real rename.
using RenameFunction = std::function<int(const char *from, const char *to)>;
void setRenameFunctionForTests(RenameFunction f);

} // namespace qor::sys
