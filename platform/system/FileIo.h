#pragma once
#include <QByteArray>
#include <QString>

// Small POSIX file helpers that report the system's reason (errno), for the file run-time errors.
namespace qor::sys {

// Reads a whole regular file. Returns 0, or the errno of the failure (EISDIR for a folder).
int readWholeFile(const QString &path, QByteArray &out);

// Writes every byte to a descriptor, going on after interruptions. Returns 0 or errno.
int writeAllBytes(int fd, const char *data, qsizetype size);

// Creates a new file "<folder>/<prefix><8 hexadecimal digits><suffix>" exclusively (never an
// existing one) with the given permission bits. Returns the open descriptor and sets `path`, or
// returns -1 with errno set.
int createUniqueFile(const QString &folder, const QString &prefix, const QString &suffix, int mode, QString &path);

} // namespace qor::sys
