#pragma once
#include "automation/VbBool.h"

#include <QString>

// Parameter files: the plug-in's header (its header name and the format version, each a 16-bit
// length and ANSI bytes) from the start of the file, and the CP mirror record from byte position
// 200. Writing never shortens a file, keeps the bytes it does not write, and replaces the file in
// one step, so that a crash leaves the old or the new file.
namespace qor::framework {

// The byte position (1-based) at which the record starts.
inline constexpr int64_t kRecordPosition = 200;

// Writes gParamFileHeader and the record to Path; a failure ends in message 1522 with its reason,
// and the file is left as it was (a new file is not created).
void WriteParameterFile(const QString &Path);

// Reads Path into the record: another plug-in's header gives message 1520, another version 1521,
// and Ok stays as it was; a failed record read gives 1522 and Ok false, with the record unchanged;
// a complete read sets Ok true.
void ReadParameterFile(const QString &Path, VbBool &Ok);

// The main dialog disabled for the duration of a file command: once disable() has run, the scope's
// end enables it again and resets the mouse pointer, on every way out (an error answered "leave"
// included), so that the user is never left with a dead dialog.
class DialogDisabled {
public:
    DialogDisabled() = default;
    ~DialogDisabled();
    DialogDisabled(const DialogDisabled &) = delete;
    DialogDisabled &operator=(const DialogDisabled &) = delete;
    void disable();

private:
    bool m_disabled = false;
};

namespace rev2 {
// The second revision's writer, which device code calls from its own save command: the dialog is
// disabled while WriteParameterFile runs and enabled again afterwards, whatever the outcome.
void WriteParameterFile(const QString &Path);
} // namespace rev2

} // namespace qor::framework
