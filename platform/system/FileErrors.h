#pragma once
#include <QString>
#include <cstdint>

// File failures as run-time errors. The number is the platform's (53 file not found, 70 permission
// denied, 76 path not found, ...); the description says what was attempted, on which file, and
// why, because callers show it to the user after their own prefix ("Disc Error : ").
namespace qor::sys {

// The run-time error number for an errno value; a missing file whose folder is missing too (given
// the path) is "path not found" (76).
int32_t fileErrorNumber(int err, const QString &path = {});

// "<standard text>: cannot <action> '<path>' (<system reason>)".
QString fileErrorDescription(int err, const QString &action, const QString &path);

// Raises the run-time error for an errno value (source "System").
[[noreturn]] void raiseFileError(int err, const QString &action, const QString &path);

// Raises a file error that no errno describes, with the given number and reason.
[[noreturn]] void raiseFileError(int32_t number, const QString &action, const QString &path,
                                 const QString &reason);

// The path as bytes for a system call (Qt's file-name encoding).
QByteArray nativePath(const QString &path);

} // namespace qor::sys
