/*
 * Gives a program one open file at a time, by one of two routes. Append writes straight to a
 * descriptor, while the other modes work on the content in memory with a current position. Binary
 * reads and writes meet in take() and store(), and text output in write(); these check the mode
 * before they touch the content. What is pending is marked dirty and reaches the disk only in
 * close(), so callers that need to know of a failed write must call it themselves.
 */
#include "system/VbFile.h"

#include "automation/VbError.h"
#include "runtime/Cp1252.h"
#include "system/AtomicFile.h"
#include "system/FileErrors.h"
#include "system/FileIo.h"

#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qor::sys {

namespace {
const QString kSource = QStringLiteral("System");

const char *modeName(FileMode m)
{
    switch (m) {
    case FileMode::Input: return "Input";
    case FileMode::Output: return "Output";
    case FileMode::Append: return "Append";
    case FileMode::Binary: return "Binary";
    case FileMode::BinaryRead: return "Binary reading";
    }
    return "";
}

// Opens (and creates) the file with the flags, to learn at once whether it can be written.
int openChecked(const QString &path, int flags, const QString &action)
{
    int fd = ::open(nativePath(path).constData(), flags | O_CLOEXEC, 0644);
    if (fd < 0)
        raiseFileError(errno, action, path);
    return fd;
}

// Learns at once whether the file can be written, without leaving a file that did not exist: a
// missing file is created and removed again, and comes into being only when its content is
// written at close. An existing file is opened with `flags`. True when the file did not exist.
bool probeWritable(const QString &path, int flags, const QString &action)
{
    const QByteArray native = nativePath(path);
    // O_EXCL lets this open succeed only when the call itself created the file, so a file that was
    // already there takes the EEXIST path below and is not unlinked.
    int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(native.constData());
        return true;
    }
    if (errno != EEXIST)
        raiseFileError(errno, action, path);
    ::close(openChecked(path, flags, action));
    return false;
}
} // namespace

VbFile::~VbFile()
{
    // An exception leaving a destructor would end the program, so a failed close is swallowed
    // here.
    try {
        close();
    } catch (...) {
    }
}

void VbFile::open(const QString &path, FileMode mode)
{
    if (m_open)
        raiseError(ErrNo::FileAlreadyOpen, kSource,
                   QStringLiteral("File already open: '%1' is still open").arg(m_path));
    if (path.isEmpty())
        raiseError(ErrNo::BadFileNameOrNumber, kSource, QStringLiteral("Bad file name or number: the file name is empty"));
    const QString target = writeTargetOf(path);
    m_data.clear();
    m_pos = 0;
    m_dirty = false;
    switch (mode) {
    case FileMode::Input:
    case FileMode::BinaryRead:
        // The whole content is read now, so later reads touch only memory and do not see changes
        // made to the file meanwhile.
        if (int err = readWholeFile(target, m_data))
            raiseFileError(err, QStringLiteral("open for reading"), path);
        break;
    case FileMode::Output:
        probeWritable(target, O_WRONLY, QStringLiteral("open for writing"));
        m_dirty = true; // an Output file is emptied even when nothing is written
        break;
    case FileMode::Binary:
        // A new file exists once it is closed, even when nothing was written.
        if (probeWritable(target, O_RDWR, QStringLiteral("open for reading and writing")))
            m_dirty = true;
        else if (int err = readWholeFile(target, m_data))
            raiseFileError(err, QStringLiteral("read"), path);
        break;
    case FileMode::Append:
        m_fd = openChecked(target, O_WRONLY | O_CREAT | O_APPEND, QStringLiteral("open for appending"));
        break;
    }
    // The target, not the path as given, is kept: close() writes to it and later messages name it.
    m_path = target;
    m_mode = mode;
    // Set last, so that when any step above raises, the object still counts as closed and can be
    // opened again.
    m_open = true;
}

void VbFile::close()
{
    if (!m_open)
        return;
    // Cleared before anything can raise, so that after a failed close a second call, or the
    // destructor, does nothing more.
    m_open = false;
    if (m_fd >= 0) {
        const int fd = m_fd;
        m_fd = -1;
        const bool synced = ::fdatasync(fd) == 0 || errno == EINVAL; // EINVAL: a device that cannot sync
        // Saved because the close below may change errno. When both calls fail, the earlier
        // failure, that of the sync, is reported.
        const int err = errno;
        if (::close(fd) != 0 || !synced)
            raiseFileError(synced ? errno : err, QStringLiteral("write"), m_path);
        return;
    }
    // Both members are emptied before the write, so a failed write leaves no content behind in the
    // object. After Input or BinaryRead the flag is false and nothing is written.
    const QByteArray data = std::exchange(m_data, {});
    if (std::exchange(m_dirty, false))
        writeFileAtomically(m_path, data);
}

void VbFile::discard()
{
    if (!m_open)
        return;
    m_open = false;
    m_dirty = false;
    m_data.clear();
    // Append holds nothing back, so text written before this call stays in the file.
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
}

void VbFile::requireOpen() const
{
    if (!m_open)
        raiseError(ErrNo::BadFileNameOrNumber, kSource, QStringLiteral("Bad file name or number: the file is not open"));
}

void VbFile::requireMode(bool allowed, const char *what) const
{
    // Callers work out `allowed` from m_mode even when no file is open; checking that first gives
    // the "not open" error instead of one about a stale mode.
    requireOpen();
    if (!allowed)
        raiseError(ErrNo::BadFileMode, kSource,
                   QStringLiteral("Bad file mode: '%1' is open for %2 and cannot be %3")
                       .arg(m_path, QLatin1String(modeName(m_mode)), QLatin1String(what)));
}

qint64 VbFile::length() const
{
    requireOpen();
    // Moving the descriptor's offset is harmless here, because O_APPEND puts every write at the
    // end anyway.
    if (m_fd >= 0)
        return ::lseek(m_fd, 0, SEEK_END);
    return m_data.size();
}

qint64 VbFile::position() const
{
    requireOpen();
    // Append writes at the end, so a file of 10 bytes gives position 11.
    return m_fd >= 0 ? length() + 1 : m_pos + 1;
}

void VbFile::seek(qint64 position)
{
    requireMode(m_mode != FileMode::Append, "positioned");
    if (position < 1)
        raiseError(FileErrNo::BadRecordNumber, kSource,
                   QStringLiteral("Bad record number: byte position %1 in '%2' (positions start at 1)").arg(position).arg(m_path));
    // A position beyond the end is accepted: take() then refuses to read there, and store() fills
    // the gap.
    m_pos = position - 1;
}

bool VbFile::atEnd() const
{
    requireOpen();
    return m_fd >= 0 || m_pos >= m_data.size();
}

void VbFile::store(const QByteArray &bytes)
{
    requireMode(m_mode == FileMode::Binary, "written with Put");
    // With 3 bytes held and m_pos at 5, storing 2 bytes first appends 4 zeros, making 7, and then
    // replaces the last two; offsets 3 and 4 stay zero.
    if (m_data.size() < m_pos + bytes.size())
        m_data.append(QByteArray(m_pos + bytes.size() - m_data.size(), '\0'));
    m_data.replace(m_pos, bytes.size(), bytes);
    m_pos += bytes.size();
    m_dirty = true;
}

QByteArray VbFile::take(qint64 count, const char *what)
{
    requireMode(m_mode == FileMode::Binary || m_mode == FileMode::BinaryRead, "read with Get");
    // Checked before the position moves, so a refused read can be followed by another from the
    // same place.
    if (count < 0 || m_pos + count > m_data.size())
        raiseError(ErrNo::InputPastEnd, kSource,
                   QStringLiteral("Input past end of file: %1 of %2 bytes at byte position %3 runs past the end of '%4' (%5 bytes)")
                       .arg(QLatin1String(what))
                       .arg(count)
                       .arg(m_pos + 1)
                       .arg(m_path)
                       .arg(m_data.size()));
    QByteArray out = m_data.mid(m_pos, count);
    m_pos += count;
    return out;
}

void VbFile::putBytes(const QByteArray &bytes) { store(bytes); }
QByteArray VbFile::getBytes(qint64 count) { return take(count, "a block"); }

void VbFile::putInt16(int16_t v)
{
    char b[2];
    qToLittleEndian(v, b);
    store(QByteArray(b, 2));
}

void VbFile::putInt32(int32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    store(QByteArray(b, 4));
}

int16_t VbFile::getInt16() { return qFromLittleEndian<int16_t>(take(2, "a 16-bit number").constData()); }
int32_t VbFile::getInt32() { return qFromLittleEndian<int32_t>(take(4, "a 32-bit number").constData()); }

void VbFile::putString(const QString &text)
{
    const QByteArray bytes = cp1252::encode(text);
    // The limit applies to the encoded bytes, since that is the count the 16-bit prefix holds.
    if (bytes.size() > 0xFFFF)
        raiseError(ErrNo::InvalidCall, kSource,
                   QStringLiteral("A text of %1 characters is too long for a record of '%2' (at most 65535)").arg(bytes.size()).arg(m_path));
    requireMode(m_mode == FileMode::Binary, "written with Put");
    // Lengths above 32767 turn negative but keep their 16 bits: 40000 is stored as -25536, and
    // getString() reads it back unsigned as 40000.
    putInt16(int16_t(uint16_t(bytes.size())));
    store(bytes);
}

QString VbFile::getString()
{
    const qint64 start = m_pos;
    const uint16_t length = qFromLittleEndian<uint16_t>(take(2, "a text's length").constData());
    try {
        return cp1252::decode(take(length, "a text"));
    } catch (...) {
        // The length has already been taken when the text proves too short, so the position
        // returns to the start of the record.
        m_pos = start;
        throw;
    }
}

void VbFile::write(const QString &text)
{
    requireMode(m_mode == FileMode::Output || m_mode == FileMode::Append, "written with Print");
    const QByteArray bytes = cp1252::encode(text);
    if (m_fd >= 0) {
        if (int err = writeAllBytes(m_fd, bytes.constData(), bytes.size()))
            raiseFileError(err, QStringLiteral("append to"), m_path);
        return;
    }
    // Text is added at the end of the content wherever the position was, and the position then
    // follows it.
    m_data.append(bytes);
    m_pos = m_data.size();
}

void VbFile::print(const QString &line)
{
    write(line + QStringLiteral("\r\n"));
}

QString VbFile::lineInput()
{
    requireMode(m_mode == FileMode::Input, "read with Line Input");
    if (m_pos >= m_data.size())
        raiseError(ErrNo::InputPastEnd, kSource, QStringLiteral("Input past end of file: '%1' has no more lines").arg(m_path));
    qint64 end = m_pos;
    while (end < m_data.size() && m_data.at(end) != '\r' && m_data.at(end) != '\n')
        ++end;
    const QString line = cp1252::decode(m_data.mid(m_pos, end - m_pos));
    // The first increment steps over whichever line end was found, the second only over the LF of
    // a CR LF. In "a\r\nb", `end` goes from 1 to 3 and the next call reads "b".
    if (end < m_data.size() && m_data.at(end++) == '\r' && end < m_data.size() && m_data.at(end) == '\n')
        ++end;
    m_pos = end;
    return line;
}

} // namespace qor::sys
