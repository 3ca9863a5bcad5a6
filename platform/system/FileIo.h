#pragma once
#include <QByteArray>
#include <QString>

// Small POSIX file helpers that report the system's reason (errno), for the file run-time errors.
namespace qor::sys {

// Reads a whole regular file. Returns 0, or the errno of the failure (EISDIR for a folder).
int readWholeFile(const QString &path, QByteArray &out);

// Writes every byte to a descriptor, going on after interruptions. Returns 0 or errno.
int writeAllBytes(int fd, const char *data, qsizetype size);

} // namespace qor::sys
