#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <gtest/gtest.h>

// Parameter files as bytes, for the tests of the readers and writers of both revisions.
namespace fwtest {

inline QByteArray int32le(int32_t v)
{
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
    return out;
}

// A text as the files hold it: its length in two bytes (little-endian), then its characters.
inline QByteArray lengthPrefixed(const QByteArray &text)
{
    QByteArray out;
    out.append(char(text.size() & 0xFF)).append(char(text.size() >> 8)).append(text);
    return out;
}

// A parameter file: the header from the start, zeros up to byte 199, the record from there.
inline QByteArray paramFile(const QByteArray &name, const QByteArray &version, const QByteArray &record)
{
    QByteArray file = lengthPrefixed(name) + lengthPrefixed(version);
    file.append(QByteArray(199 - file.size(), '\0'));
    return file + record;
}

inline void writeFile(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The file's bytes; empty when it cannot be read.
inline QByteArray readFile(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace fwtest
