/*
 * Keeps open files in a map from number to owned VbFile; a number is in use exactly while the map
 * has an entry for it. References returned by open() and file() stay valid until that number is
 * closed.
 */
#include "system/FileTable.h"

#include "automation/VbError.h"

#include <exception>

namespace qor::sys {

namespace {
const QString kSource = QStringLiteral("System");

[[noreturn]] void badNumber(int number, const char *why)
{
    raiseError(ErrNo::BadFileNameOrNumber, kSource,
               QStringLiteral("Bad file name or number: file number %1 %2").arg(number).arg(QLatin1String(why)));
}
} // namespace

int FileTable::freeFile() const
{
    // Nothing is reserved: two calls with no open() between them return the same number.
    for (int n = 1; n <= 255; ++n)
        if (!m_files.count(n))
            return n;
    raiseError(FileErrNo::TooManyFiles, kSource, QStringLiteral("Too many files: every file number from 1 to 255 is in use"));
}

VbFile &FileTable::open(int number, const QString &path, FileMode mode)
{
    // Numbers 256 to 511 are accepted here, though freeFile() does not hand them out.
    if (number < 1 || number > 511)
        badNumber(number, "is outside 1 to 511");
    if (m_files.count(number))
        raiseError(ErrNo::FileAlreadyOpen, kSource,
                   QStringLiteral("File already open: file number %1 is in use for '%2'").arg(number).arg(m_files[number]->path()));
    // The file is opened before it enters the map, so a failed open leaves the number free.
    auto file = std::make_unique<VbFile>();
    file->open(path, mode);
    return *(m_files[number] = std::move(file));
}

VbFile &FileTable::file(int number)
{
    auto it = m_files.find(number);
    if (it == m_files.end())
        badNumber(number, "is not open");
    return *it->second;
}

void FileTable::close(int number)
{
    auto it = m_files.find(number);
    if (it == m_files.end())
        return;
    // The entry leaves the map before the file is closed, so the number is free even when closing
    // raises. closeAll() relies on this: each pass removes one entry, and its loop ends.
    std::unique_ptr<VbFile> file = std::move(it->second);
    m_files.erase(it);
    file->close();
}

void FileTable::closeAll()
{
    std::exception_ptr first;
    while (!m_files.empty()) {
        try {
            close(m_files.begin()->first);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

FileTable &fileTable()
{
    static FileTable table;
    return table;
}

} // namespace qor::sys
