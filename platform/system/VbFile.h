#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

// One open file with the platform's file statements: Input, Output, Append and Binary.
//
// - Input reads a text file (it must exist); BinaryRead reads a byte file (it must exist).
// - Output creates or empties the file; Binary opens it for reading and writing, creates a missing
//   file and never shortens an existing one: bytes not written keep their old values.
//   Both keep the content in memory and write it at close() in one atomic replacement
//   (AtomicFile.h), so a crash leaves the old or the new file, never a mixture. A missing file
//   comes into being only then: a close that fails, or discard(), leaves no file behind.
// - Append adds to the end of the file (created when missing), each write at once; the error log
//   uses it.
// Text meets the file in code page 1252; Print ends a line with CR LF.
// Binary data is little-endian; positions are 1-based byte positions, as in Seek/Put/Get. Writing
// beyond the end fills the gap with zero bytes. Every read is checked against the file's size: a
// read that would run past the end, a length prefix included, raises error 62 and reads nothing.
// Failures raise the platform's file errors (53, 54, 62, 70, 75, 76, ...) with a description that
// names the file and the reason (see FileErrors.h).
namespace qor::sys {

enum class FileMode { Input, Output, Append, Binary, BinaryRead };

namespace FileErrNo {
inline constexpr int32_t BadRecordNumber = 63;
inline constexpr int32_t TooManyFiles = 67;
} // namespace FileErrNo

class VbFile {
public:
    VbFile() = default;
    VbFile(const QString &path, FileMode mode) { open(path, mode); }
    ~VbFile(); // closes; a failure there is lost, so call close() to see it
    VbFile(const VbFile &) = delete;
    VbFile &operator=(const VbFile &) = delete;

    void open(const QString &path, FileMode mode);
    // Writes pending content (Output, Binary) and closes. The file is closed even when it raises.
    void close();
    // Closes without writing the pending content: the file stays as it was before the open, and a
    // file the open would have created is not created. For a write that failed half way.
    void discard();
    bool isOpen() const { return m_open; }
    const QString &path() const { return m_path; }
    FileMode mode() const { return m_mode; }

    qint64 length() const;   // LOF: the file's size in bytes
    qint64 position() const; // the 1-based position of the next byte
    void seek(qint64 position);
    bool atEnd() const;      // EOF

    // Binary and BinaryRead (reads), Binary (writes), at the current position.
    void putBytes(const QByteArray &bytes);
    QByteArray getBytes(qint64 count);
    void putInt16(int16_t v);
    void putInt32(int32_t v);
    int16_t getInt16();
    int32_t getInt32();
    // A text as a 16-bit length and that many code page 1252 bytes ("" is the bytes 0, 0).
    void putString(const QString &text);
    QString getString();

    // Output and Append: a line with CR LF, or text alone.
    void print(const QString &line);
    void write(const QString &text);
    // Input: the next line without its end (CR LF, LF or CR); error 62 at the end of the file.
    QString lineInput();

private:
    void requireOpen() const;
    void requireMode(bool allowed, const char *what) const;
    void store(const QByteArray &bytes);
    QByteArray take(qint64 count, const char *what);

    QString m_path;
    FileMode m_mode = FileMode::Input;
    bool m_open = false;
    bool m_dirty = false;
    int m_fd = -1;       // Append only
    QByteArray m_data;   // every other mode
    qint64 m_pos = 0;    // 0-based
};

} // namespace qor::sys
