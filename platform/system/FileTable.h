#pragma once
#include "system/VbFile.h"

#include <map>
#include <memory>

// File numbers in the platform's style (FreeFile, Open ... As #n, Close #n) for code that keeps
// them; new code may hold a VbFile directly.
namespace qor::sys {

class FileTable {
public:
    // The lowest number from 1 to 255 that no open file uses; error 67 when all are in use.
    int freeFile() const;
    // Opens a file under a number (1 to 511; else error 52); error 55 when the number is in use.
    VbFile &open(int number, const QString &path, FileMode mode);
    // The file open under the number; error 52 when none is.
    VbFile &file(int number);
    // Closes the number's file (nothing when none is open). The number is free afterwards, also
    // when closing raised.
    void close(int number);
    // Closes every file; raises the first failure after all are closed.
    void closeAll();

private:
    std::map<int, std::unique_ptr<VbFile>> m_files;
};

// The program's one table.
FileTable &fileTable();

} // namespace qor::sys
