#pragma once
#include <QString>

namespace kestrom {

// Appends `text` and CR LF to the file at `path` in code page 1252, creating the file when it does
// not exist. False when the file could not be opened or written; the file then keeps what it had:
// a write that fails part way is cut off again (a crash still leaves at most a cut-off last
// protocol).
bool appendToLog(const QString &path, const QString &text);

} // namespace kestrom
