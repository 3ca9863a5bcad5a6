#pragma once
// What the fuzz targets share: the libFuzzer entry point, a failed oracle that stops the run with
// a message (libFuzzer keeps the input that caused it), and a private folder for files.
#include "system/FileIo.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace fuzz {

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A broken oracle: the input found a fault.
[[noreturn]] inline void fail(const char *what)
{
    std::fprintf(stderr, "fuzz oracle failed: %s\n", what);
    std::abort();
}

inline void check(bool ok, const char *what)
{
    if (!ok)
        fail(what);
}

// A folder of the process's own, in memory where the system has one, removed at exit.
inline const QString &workFolder()
{
    static QTemporaryDir dir(QDir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
                                 .filePath(QStringLiteral("qor-fuzz-XXXXXX")));
    static const QString path = dir.path();
    return path;
}

// Plain reads and writes of whole files: a file object's buffers would cost each run more than
// the parser under test.
inline QByteArray readFile(const QString &path)
{
    QByteArray bytes;
    const int err = qor::sys::readWholeFile(path, bytes);
    check(err == 0 || err == ENOENT, "cannot read a work file");
    return bytes;
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(fd >= 0, "cannot write a work file");
    check(qor::sys::writeAllBytes(fd, bytes.constData(), bytes.size()) == 0, "cannot write a work file");
    ::close(fd);
}

} // namespace fuzz
