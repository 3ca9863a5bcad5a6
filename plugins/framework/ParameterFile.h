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

} // namespace qor::framework
