#pragma once
#include <QString>

// Opening a web or mail link with the desktop's program for it (the about window's links). Only
// "http:", "https:" and "mailto:" targets are handed on, unchanged, as one argument to the
// desktop's opener (DesktopOpener.h); anything else ("file:", "javascript:", a bare path, text
// with a line break) is refused and nothing is started.
namespace qor::sys {

enum class ShellOpenResult { Opened, Refused, Failed };

bool isAllowedShellTarget(const QString &target);
ShellOpenResult shellOpen(const QString &target);

} // namespace qor::sys
