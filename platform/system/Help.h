#pragma once
#include <QString>
#include <cstdint>

// The help viewer. A plug-in's help is an HTML file (with its pictures beside it) in its program
// folder; showing it opens the file in the desktop's browser through the desktop's opener
// (DesktopOpener.h). The platform's help call has three outcomes, kept here:
// - shown: a non-zero result;
// - the help file is missing (or is a folder): result 0;
// - the help viewer is missing (no desktop opener): run-time error 53, whatever the file.
// Any other failure (the opener could not be started) is result 0 as well.
namespace qor::sys {

enum class HelpOutcome { Shown, FileMissing, ViewerMissing, Failed };

HelpOutcome showHelpFile(const QString &file);

// The platform's shape of the call: 1 when shown, 0 when the file is missing or the start failed;
// raises run-time error 53 when the help viewer is missing.
int32_t htmlHelp(const QString &file);

} // namespace qor::sys
